// The last thing the program does with the player's progress: everything written is made durable in the
// file itself, not only in its journal. Progress that could not be written (a disk that stays full) is
// lost when the program ends, so the exit says so instead of claiming success.
#pragma once

#include <cstdio>

#include "engine/store/PreferenceStore.h"

namespace hk {

inline constexpr const char* kNotSavedAtExit =
    "herdkeeper: the progress could not be saved (is the disk full?); what was played since is lost\n";
inline constexpr int kNotSavedExitCode = 1;

// _exitCode when everything is saved; otherwise kNotSavedExitCode, with kNotSavedAtExit on _errors.
int SaveAtExit(PreferenceStore& _store, int _exitCode, std::FILE* _errors = stderr);

}  // namespace hk
