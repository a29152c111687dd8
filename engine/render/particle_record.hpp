#pragma once

#include <string_view>

#include "engine/render/particle_settings.hpp"

namespace engine {

class ContentRecord;

// The object under `key` of `record` read as particle settings over `base`: each field the
// content writes replaces the base's, with the record's one policy for a field of the wrong
// kind. Main thread.
ParticleSettings readParticles(const ContentRecord& record, std::string_view key,
                               const ParticleSettings& base = {});

}  // namespace engine
