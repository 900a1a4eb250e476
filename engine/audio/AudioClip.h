// A sound: mono samples in -1..1 at a sample rate. Clips are shared and never change once built, so the
// audio thread can read one while the main thread hands it around.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace hk {

struct AudioClip {
    std::string name;
    int sampleRate = 22050;
    std::vector<float> samples;

    double Seconds() const { return sampleRate > 0 ? static_cast<double>(samples.size()) / sampleRate : 0.0; }
};

using ClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace hk
