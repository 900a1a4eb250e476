/*
 * Checkpoints the store at exit and lets a failure replace the exit code.
 */
#include "frontend/ExitSave.h"

namespace hk {

int SaveAtExit(PreferenceStore& _store, int _exitCode, std::FILE* _errors) {
    if (_store.Checkpoint()) return _exitCode;
    std::fputs(kNotSavedAtExit, _errors);
    return kNotSavedExitCode;
}

}  // namespace hk
