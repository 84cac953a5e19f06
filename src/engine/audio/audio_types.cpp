/*
 * Registers the sound types under their names and gives .ogg and .wav files one loader, which
 * passes the shown path on for use in error messages.
 */
#include "engine/audio/audio_types.h"

#include "engine/audio/audio_source.h"
#include "engine/content/resources.h"

void RegisterAudioTypes(TypeRegistry& registry) {
    registry.Asset<AudioMixerGroup>("AudioMixerGroup");
    registry.Component<AudioSource>("AudioSource");
    registry.Component<AudioListener>("AudioListener");
    for (const char* extension : {".ogg", ".wav"})
        Resources::AddLoader(extension, [](const std::filesystem::path& file, const std::string& path) {
            return AudioClip::Read(file, path);
        });
}
