/*
 * Runs the windowed game from opening to teardown. Open prepares content, window, UI, input and
 * sound and builds the first scene; Run then repeats PumpSdlEvents and RunFrame until the player
 * quits or the script is finished, and Close takes things down. Live and scripted runs share this
 * path: `script_` holds a value only in script mode, and the methods test it to choose where input
 * comes from and how long a frame lasts. Live events enter `input_` in PumpSdlEvents, scripted
 * ones at the top of RunFrame.
 */
#include "app/game_loop.h"

#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <thread>

#include "app/diagnostics_overlay.h"
#include "app/game_texts.h"
#include "app/input_script.h"
#include "common/audio_manager.h"
#include "content/scenes/register_content.h"
#include "platform/audio/audio_clip_file.h"
#include "platform/audio/audio_device.h"
#include "platform/audio/audio_recorder.h"
#include "platform/audio/audio_system.h"
#include "platform/core/log.h"
#include "platform/core/scene.h"
#include "platform/harness/scene_builders.h"
#include "platform/input/current_input.h"
#include "platform/input/input.h"
#include "platform/input/sdl_input_translation.h"
#include "platform/render/camera.h"
#include "platform/render/gl_window.h"
#include "platform/render/render_world.h"
#include "platform/render/window_capture.h"
#include "platform/services/main_thread_queue.h"
#include "platform/storage/file_io.h"
#include "platform/storage/image_files.h"
#include "platform/storage/json_records.h"
#include "platform/ui/current_ui.h"
#include "platform/ui/ui_context.h"

namespace qb {

namespace {

constexpr double kTargetFrameRate = 121.0;
// Scripted frames last exactly this long for the scene, so a script's timing doesn't depend on the
// machine's speed. InputScriptPlayer counts its waits at the same 60 frames a second.
constexpr float kScriptFrameSeconds = 1.0f / 60.0f;
constexpr float kLongestFrame = 0.1f;  // a stall never turns into a burst of physics steps

class Game {
  public:
    explicit Game(const CommandLine& cl) : commandLine_(cl) {}
    int Run();

  private:
    bool Open();
    void Close();
    bool StartScene(const std::string& name, uint64_t seed);
    bool PumpSdlEvents();
    void RunFrame(float realDt);
    void WriteScreenshot(const std::string& file);
    Vec2 ListenerPosition();

    CommandLine commandLine_;
    std::optional<InputScriptPlayer> script_;
    std::unique_ptr<GlWindow> window_;
    std::unique_ptr<UiContext> ui_;
    std::unique_ptr<AudioDevice> audio_;
    std::unique_ptr<AudioRecorder> recorder_;  // with --record-audio
    MainThreadQueue mainQueue_;
    // Open hands out this member's address through SetCurrentInput, so the Game must stay in place
    // until Close clears it.
    Input input_;
    std::unique_ptr<Scene> scene_;
    Ref<Camera> listenerCamera_;  // the camera the player hears from
    DiagnosticsOverlay diagnostics_;
    bool quit_ = false;
};

// The outer loop sets the preference: "sandbox" wins over "demo" whichever comes first in the list
// of names. With neither there it still returns "demo", which leaves StartScene a name to report.
std::string DefaultScene() {
    for (const char* name : {"sandbox", "demo"})
        for (auto& n : SceneBuilders::Names())
            if (n == name) return name;
    return "demo";
}

// Returns false for what the game can't run without: a readable and valid script, a window and a
// known scene. A missing UI costs only a warning, so later uses of `ui_` test it for null.
bool Game::Open() {
    RegisterContent();
    RegisterGameTexts();  // before the UI, whose first atlas bakes them
    uint64_t seed = 1;
    PixelSize size{commandLine_.width, commandLine_.height};
    float displayDpi = commandLine_.displayDpi;
    std::string sceneName = commandLine_.scene;
    if (commandLine_.mode == CommandLine::Mode::Script) {
        auto text = Files::ReadText(commandLine_.file, kMaxJsonBytes);
        if (!text) {
            std::fprintf(stderr, "quobble: cannot read input script %s\n",
                         commandLine_.file.c_str());
            return false;
        }
        std::string error;
        auto parsed = ParseInputScript(*text, error);
        if (!parsed) {
            std::fprintf(stderr, "quobble: input script %s: %s\n", commandLine_.file.c_str(),
                         error.c_str());
            return false;
        }
        seed = parsed->seed;
        // The script's size replaces the command line's outright, while its density and scene do
        // so only when given: a script that names no scene still honours --scene.
        size = {parsed->width, parsed->height};
        if (parsed->displayDpi > 0) displayDpi = parsed->displayDpi;
        if (!parsed->scene.empty()) sceneName = parsed->scene;
        // The other fields had to be read before this move. The driver choice below must come
        // before GlWindow::Create, because SDL reads the variable when its video starts.
        script_.emplace(std::move(*parsed));
        // Without a display, play on the offscreen driver.
        if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY") &&
            !std::getenv("SDL_VIDEODRIVER"))
            setenv("SDL_VIDEODRIVER", "offscreen", 1);
    }
    GlWindowDef def;
    def.size = size;
    def.fullscreen = commandLine_.fullscreen && !script_;
    def.highDpi = !script_;  // scripted pictures are the same size everywhere
    window_ = GlWindow::Create(def);
    if (!window_) {
        std::fprintf(stderr, "quobble: could not open a window with OpenGL 3.3\n");
        return false;
    }
    UiContextDef uiDef;
    uiDef.displayDpi = displayDpi;
    ui_ = UiContext::Create(*window_, uiDef);
    if (!ui_) Log::Warning("The interface could not start; playing without it");
    SetCurrentUi(ui_.get());
    SetCurrentInput(&input_);
    audio_ = std::make_unique<AudioDevice>();
    if (!commandLine_.recordAudio.empty()) recorder_ = std::make_unique<AudioRecorder>();
    return StartScene(sceneName.empty() ? DefaultScene() : sceneName, seed);
}

// Also runs after a failed Open, when members may still be null. The recording is written first.
// The scene goes while the UI and input are still there for it, the current-UI pointer is cleared
// before `ui_` is destroyed, and the window goes last because the UI was created on it.
void Game::Close() {
    if (recorder_) {
        std::vector<uint8_t> wav = EncodeWav(recorder_->Recording());
        if (wav.empty() || !Files::WriteBytes(commandLine_.recordAudio, wav))
            Log::Warning("Could not write the audio recording " + commandLine_.recordAudio);
        else
            Log::Info("Audio recording saved in " + commandLine_.recordAudio);
        recorder_.reset();
    }
    scene_.reset();
    SetCurrentInput(nullptr);
    SetCurrentUi(nullptr);
    ui_.reset();
    audio_.reset();
    window_.reset();
}

bool Game::StartScene(const std::string& name, uint64_t seed) {
    if (audio_) audio_->StopAll();
    // Destroys the old scene before the new one is constructed; the assignment alone would have
    // both alive for a moment.
    scene_.reset();
    scene_ = std::make_unique<Scene>(name, seed);
    if (!SceneBuilders::Build(name, *scene_)) {
        std::fprintf(stderr, "quobble: unknown scene \"%s\"\n", name.c_str());
        return false;
    }
    return true;
}

// Drains the queue even after a quit event. In a scripted run real mouse and key input is dropped,
// but closing the window still ends the run.
bool Game::PumpSdlEvents() {
    ScreenMetrics metrics = QueryScreenMetrics(window_->sdlWindow());
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_QUIT) quit_ = true;
        if (!script_) {
            if (auto translated = TranslateSdlEvent(event, metrics))
                input_.Feed(std::move(*translated));
        }
        // SDL 2 leaves the dropped path to the receiver to free. This must come after the
        // translation, which is given the event that holds it.
        if (event.type == SDL_DROPFILE) SDL_free(event.drop.file);
    }
    return !quit_;
}

Vec2 Game::ListenerPosition() {
    // The camera is looked up again only when the one we heard from is gone.
    if (!listenerCamera_) listenerCamera_ = Ref<Camera>(scene_->FindObjectOfType<Camera>());
    if (Camera* camera = listenerCamera_.Get()) return camera->transform().position();
    return {};
}

void Game::WriteScreenshot(const std::string& file) {
    Image pixels = CaptureWindowPixels(window_->drawableSize());
    if (!pixels.IsValid() || !Files::WritePng(file, pixels))
        Log::Warning("Could not write the screenshot " + file);
    else
        Log::Info("Screenshot saved in " + file);
}

void Game::RunFrame(float realDt) {
    auto workStart = std::chrono::steady_clock::now();
    std::vector<std::string> screenshots;
    if (script_) {
        ScreenMetrics metrics = QueryScreenMetrics(window_->sdlWindow());
        auto work = script_->NextFrame(metrics.windowSize, metrics.pixelSize);
        for (auto& e : work.events) input_.Feed(std::move(e));
        screenshots = std::move(work.screenshots);
    }
    mainQueue_.Poll();
    input_.BeginFrame();
    if (input_.IsKeyDown(Key::F3)) diagnostics_.visible = !diagnostics_.visible;
    if (input_.IsKeyDown(Key::F11) && !script_) window_->ToggleFullscreen();
    // The UI frame opens before the scene runs and is rendered after the world, so scene code can
    // add widgets and they appear on top.
    if (ui_) ui_->NewFrame(input_, realDt);

    scene_->Frame(realDt);

    PixelSize drawable = window_->drawableSize();
    scene_->System<RenderWorld>().RenderFrame(drawable);
    if (ui_) {
        diagnostics_.Draw(*scene_);
        // Every widget press clicks; a specific sound asked for this frame takes its place.
        if (ui_->WidgetReleasedThisFrame()) AudioManager::PlayInterface(InterfaceSound::Click);
        ui_->Render();
    }
    if (audio_) {
        audio_->SetListenerPosition(ListenerPosition());
        if (auto* sound = scene_->FindSystem<AudioSystem>()) audio_->Update(*sound);
    }
    // The recorder gets its own list of voices, apart from the audio device. Mix is called even
    // when the list is empty, so each frame's duration reaches it; in a script that is 1/60 s,
    // however long the frame really took.
    if (recorder_) {
        std::vector<VoiceRequest> voices;
        if (auto* sound = scene_->FindSystem<AudioSystem>())
            sound->CollectVoices(ListenerPosition(), voices);
        recorder_->Mix(voices, realDt);
    }
    // Taken after the UI is drawn and before Swap, since OpenGL leaves the back buffer's contents
    // undefined once it is swapped.
    for (auto& file : screenshots) WriteScreenshot(file);
    window_->Swap();
    input_.EndFrame();
    float work = std::chrono::duration<float>(std::chrono::steady_clock::now() - workStart).count();
    diagnostics_.Record(realDt, work);
}

int Game::Run() {
    if (!Open()) {
        Close();
        return 1;
    }
    using Clock = std::chrono::steady_clock;
    const auto frameBudget = std::chrono::duration<double>(1.0 / kTargetFrameRate);
    auto last = Clock::now();
    while (PumpSdlEvents()) {
        float dt;
        if (script_) {
            dt = kScriptFrameSeconds;
        } else {
            auto now = Clock::now();
            dt = std::min(kLongestFrame, std::chrono::duration<float>(now - last).count());
            last = now;
        }
        RunFrame(dt);
        if (script_ && script_->finished()) break;
        // `last` is when this frame began, so the sleep covers only what is left of about 8.3 ms:
        // after 3 ms of work, some 5.3 ms. A frame that ran over doesn't sleep, and scripts never
        // do.
        if (!script_) std::this_thread::sleep_until(last + frameBudget);
    }
    Close();
    return 0;
}

}  // namespace

int RunGame(const CommandLine& commandLine) {
    Game game(commandLine);
    return game.Run();
}

}  // namespace qb
