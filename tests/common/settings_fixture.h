// A scene and a fresh settings file for each test: the game's store is pointed at a file in a
// temporary folder (the process-wide flags and the mixer start each test from their defaults),
// so every test sees a first run unless it writes the file first.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/settings.h"
#include "common/settings_store.h"
#include "platform/audio/audio_mixer.h"
#include "platform/core/log.h"
#include "platform/core/scene.h"
#include "platform/core/static_state.h"
#include "platform/storage/temp_folder.h"

namespace qb::test {

class SettingsFixture : public ::testing::Test {
  protected:
    SettingsFixture() {
        SettingsStore::Open(SettingsFile());
        scene = std::make_unique<Scene>();
    }
    ~SettingsFixture() override {
        scene.reset();
        SettingsStore::Save();  // nothing left pending for a folder about to be removed
    }

    std::filesystem::path SettingsFile() const { return folder / "settings.json"; }

    void WriteSettingsFile(const std::string& text) {
        std::ofstream(SettingsFile(), std::ios::binary) << text;
        SettingsStore::Open(SettingsFile());
    }

    // A Settings component, with `configure` run before it wakes, after one frame (its Start).
    Settings& MakeSettings(const std::function<void(Settings&)>& configure = {}) {
        Settings* settings = nullptr;
        {
            Scene::BuildScope build(*scene);
            settings = &scene->CreateObject("settings").AddComponent<Settings>();
            if (configure) configure(*settings);
        }
        scene->Frame(0.02f);
        return *settings;
    }

    // Starts over as after a restart: a new scene and a store read back from the file.
    void Restart() {
        scene.reset();
        SettingsStore::Save();
        StaticState::ResetAll();  // a new run starts from the declared values
        SettingsStore::Open(SettingsFile());
        scene = std::make_unique<Scene>();
    }

    static float MixerDb(const char* name) {
        return AudioMixer::Main().GetFloat(name).value_or(999);
    }

    TempFolder folder;
    std::unique_ptr<Scene> scene;
};

// Collects log lines while it lives.
class LogCapture {
  public:
    LogCapture()
        : id_(Log::Subscribe(
              [this](LogLevel, const std::string& line) { lines.push_back(line); })) {}
    ~LogCapture() { Log::Unsubscribe(id_); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    bool Contains(const std::string& part) const {
        for (const auto& line : lines)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }
    std::vector<std::string> lines;

  private:
    int id_;
};

}  // namespace qb::test
