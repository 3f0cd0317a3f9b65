#include "Platform/Window.h"

#include "Engine/Application.h"
#include "Engine/Numbers.h"
#include "Engine/Resources.h"
#include "Engine/Scene.h"
#include "Engine/Strings.h"
#include "Engine/Ui/InputField.h"
#include "Platform/DisplayLossGuard.h"
#include "Platform/OpenGlProbe.h"
#include "Platform/Renderer.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <optional>
#include <thread>

namespace Qavo {
namespace {

class VideoSystem {
public:
    VideoSystem() {
        SDL_SetHint(SDL_HINT_ORIENTATIONS, "Portrait");
        SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
        SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        // Left to itself, SDL falls back to a driver that shows nothing, and the game would run unseen.
        if (std::string_view(SDL_GetPlatform()) == "Linux")
            SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11",
                                    SDL_HINT_DEFAULT);
        if (!SDL_GetHint(SDL_HINT_RENDER_DRIVER))
            _openGl.Start();
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
            throw std::runtime_error(std::string("cannot open a display: ") + SDL_GetError() +
                                     "\nWithout a desktop, start it on a virtual display: xvfb-run -a ./run.sh, "
                                     "where xvfb-run comes with the xvfb package");
        // X11 takes a picture drawn in software as it is; SDL would otherwise send it through OpenGL.
        if (std::string_view(SDL_GetCurrentVideoDriver()) == "x11")
            SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
    VideoSystem(const VideoSystem&) = delete;
    VideoSystem& operator=(const VideoSystem&) = delete;
    ~VideoSystem() { SDL_Quit(); }

    [[nodiscard]] OpenGlProbe& OpenGl() { return _openGl; }

private:
    OpenGlProbe _openGl;
};

/// SDL makes a quit of SIGTERM and SIGINT. These two would end the game unsaved.
void SurviveLostTerminalAndPipes() {
    if (std::signal(SIGHUP, [](int) { std::raise(SIGTERM); }) == SIG_IGN)
        std::signal(SIGHUP, SIG_IGN);
    std::signal(SIGPIPE, SIG_IGN);
}

SDL_Window* CreateWindowThatFits() {
    constexpr double ShareOfDisplay = 0.9;
    SDL_Rect display{0, 0, 1280, 1024};
    SDL_GetDisplayUsableBounds(0, &display);
    // Whole steps of 9 by 16 pixels leave no bars.
    const int steps = std::clamp(FloorToInt(ShareOfDisplay * std::min(display.w / 9.0, display.h / 16.0)), 20, 120);
    return SDL_CreateWindow("QAVO", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 9 * steps, 16 * steps,
                            SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
}

// SDL's own software drawing costs a fifth of what an emulated graphics card does.
SDL_Renderer* CreateCheapestRenderer(SDL_Window& window, OpenGlProbe& openGl) {
    const std::optional<bool> isEmulated = SDL_GetHint(SDL_HINT_RENDER_DRIVER) ? false : openGl.IsEmulated();
    if (!isEmulated.value_or(false)) {
        // Where the probe could not tell, the game's own context does, and keeps an emulating driver loaded.
        if (RendererPointer preferred(SDL_CreateRenderer(&window, -1, SDL_RENDERER_TARGETTEXTURE));
            preferred && (isEmulated.has_value() || !OpenGlProbe::IsCurrentContextEmulated()))
            return preferred.release();
    }
    return SDL_CreateRenderer(&window, -1, SDL_RENDERER_SOFTWARE);
}

std::optional<Key> KeyOf(const SDL_Keysym& key) {
    const bool control = (key.mod & KMOD_CTRL) != 0;
    switch (key.sym) {
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_DELETE: return Key::Delete;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_HOME: return Key::Home;
    case SDLK_END: return Key::End;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Enter;
    case SDLK_v: return control ? std::optional(Key::Paste) : std::nullopt;
    case SDLK_a: return control ? std::optional(Key::SelectAll) : std::nullopt;
    default: return std::nullopt;
    }
}

} // namespace

class Window::Loop {
public:
    explicit Loop(GameFont& font)
        : _window(Required(CreateWindowThatFits(), "open a window")),
          _sdlRenderer(Required(CreateCheapestRenderer(*_window, _video.OpenGl()), "draw the window")),
          _renderer(*_sdlRenderer, font) {
        SDL_SetWindowMinimumSize(_window.get(), 180, 320);
        SDL_StopTextInput();
        SurviveLostTerminalAndPipes();
    }

    void Run(Application& application) {
        using Steady = std::chrono::steady_clock;
        const DisplayLossGuard guard;
        if (const auto icon = Resources::LoadSprite("UI/Gui/Seal"))
            SDL_SetWindowIcon(_window.get(), Rasterize(*icon, 128, 128).get());
        SDL_ShowWindow(_window.get());

        for (auto nextFrame = Steady::now(); !application.IsQuitRequested(); std::this_thread::sleep_until(nextFrame)) {
            SDL_Event event;
            FollowWindowSize(application);
            while (!application.IsQuitRequested() &&
                   (application.IsPaused() ? SDL_WaitEvent(&event) : SDL_PollEvent(&event)))
                Dispatch(event, application);
            application.RunFrame();
            FollowKeyboardFocus();
            Draw();
            const auto frameTime = std::chrono::nanoseconds(std::chrono::seconds(1)) / application.TargetFrameRate();
            nextFrame = std::max(nextFrame + frameTime, Steady::now());
        }
    }

private:
    void Dispatch(const SDL_Event& event, Application& application) {
        switch (event.type) {
        case SDL_QUIT: return application.RequestQuit();
        case SDL_APP_WILLENTERBACKGROUND: return application.SetPaused(true);
        case SDL_APP_DIDENTERFOREGROUND: return application.SetPaused(false);
        case SDL_WINDOWEVENT: return DispatchWindowEvent(event.window, application);
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET: _renderer.Forget(); return _picture.reset();
        default: return DispatchInput(event);
        }
    }

    void DispatchWindowEvent(const SDL_WindowEvent& event, Application& application) {
        switch (event.event) {
        case SDL_WINDOWEVENT_MINIMIZED: return application.SetPaused(true);
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESTORED:
            if (application.IsPaused())
                _hasMissedRelease = (SDL_GetMouseState(nullptr, nullptr) & SDL_BUTTON_LMASK) != 0;
            return application.SetPaused(false);
        case SDL_WINDOWEVENT_FOCUS_GAINED: return application.SetFocused(true);
        case SDL_WINDOWEVENT_FOCUS_LOST: Input::Get().PointerCancel(); return application.SetFocused(false);
        case SDL_WINDOWEVENT_EXPOSED: return _list.Invalidate();
        // The events after it in the queue already point into the new shape.
        case SDL_WINDOWEVENT_SIZE_CHANGED: return FollowWindowSize(application);
        default: return;
        }
    }

    // SDL reports the first finger as the mouse.
    void DispatchInput(const SDL_Event& event) {
        Input& input = Input::Get();
        switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: DispatchButton(event.button); break;
        case SDL_MOUSEMOTION:
            if (const std::optional<Vec2> point = ToWorld(event.motion.x, event.motion.y))
                input.PointerMove(*point);
            break;
        case SDL_MOUSEWHEEL:
            if (const std::optional<Vec2> point = ToWorld(event.wheel.mouseX, event.wheel.mouseY))
                input.Wheel(*point, event.wheel.preciseY);
            break;
        case SDL_TEXTINPUT: input.TypeText(event.text.text); break;
        case SDL_TEXTEDITING: input.Compose(event.edit.text); break;
        case SDL_TEXTEDITING_EXT: input.Compose(SdlPointer<char, SDL_free>(event.editExt.text).get()); break;
        case SDL_KEYDOWN:
            if (const std::optional<Key> key = KeyOf(event.key.keysym))
                input.PressKey(*key);
            break;
        default: break;
        }
    }

    void DispatchButton(const SDL_MouseButtonEvent& event) {
        const std::optional<Vec2> point = ToWorld(event.x, event.y);
        if (event.button != SDL_BUTTON_LEFT || !point)
            return;
        if (std::exchange(_hasMissedRelease, false) || event.state == SDL_PRESSED)
            Input::Get().PointerDown(*point);
        if (event.state == SDL_RELEASED)
            Input::Get().PointerUp(*point);
    }

    /// Above 1 on a dense display, where the window is measured in points. 1 while either size is unknown.
    [[nodiscard]] float PixelsPerPoint() const {
        int points = 0;
        SDL_GetWindowSize(_window.get(), &points, nullptr);
        const float pixels = _view.PixelSize().X;
        return points > 0 && pixels > 0 ? pixels / static_cast<float>(points) : 1;
    }

    /// Empty before the window's first size: a window that starts minimised has none, and may hear the pointer first.
    [[nodiscard]] std::optional<Vec2> ToWorld(int x, int y) const {
        if (_view.PixelsPerUnit() <= 0)
            return std::nullopt;
        return _view.ToWorld(Vec2{static_cast<float>(x), static_cast<float>(y)} * PixelsPerPoint());
    }

    /// The screen takes the window's shape at once, so that the next frame lays everything out anew.
    void FollowWindowSize(Application& application) {
        int width = 0;
        int height = 0;
        SDL_GetRendererOutputSize(_sdlRenderer.get(), &width, &height);
        const Vec2 size{static_cast<float>(width), static_cast<float>(height)};
        if (width <= 0 || height <= 0 || size == _view.PixelSize())
            return;
        _view = Viewport(size);
        application.World().SetScreenSize(_view.ScreenSize());
    }

    void FollowKeyboardFocus() {
        const InputField* const field = Input::Get().Focused();
        if (field == std::exchange(_typedInto, field))
            return;
        // Also between two fields, so that what the input method was composing does not go along.
        SDL_StopTextInput();
        if (!field)
            return;
        const Box pixels = _list.View().ToPixels(field->Owner().WorldPlacement().Bounds());
        const SDL_Rect area = ToSdl({pixels.Min * (1 / PixelsPerPoint()), pixels.Max * (1 / PixelsPerPoint())});
        SDL_SetTextInputRect(&area);
        SDL_StartTextInput();
    }

    // The window's own buffer is undefined after a present, so the frame is kept in a texture and patched there.
    void Draw() {
        SDL_Renderer* const sdl = _sdlRenderer.get();
        const Vec2 size = _view.PixelSize();
        if (!_picture || size != _list.View().PixelSize()) {
            _picture.reset(SDL_CreateTexture(sdl, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                             RoundToInt(size.X), RoundToInt(size.Y)));
            _list.Invalidate();
        }
        if (!_picture || !_list.Update(size))
            return;
        SDL_SetRenderTarget(sdl, _picture.get());
        _renderer.Draw(_list);
        SDL_SetRenderTarget(sdl, nullptr);
        SDL_RenderCopy(sdl, _picture.get(), nullptr, nullptr);
        SDL_RenderPresent(sdl);
    }

    VideoSystem _video;
    SdlPointer<SDL_Window, SDL_DestroyWindow> _window;
    RendererPointer _sdlRenderer;
    Renderer _renderer;
    TexturePointer _picture;
    /// The window's shape as the scene last took it; pointer events are read in it. No pixels until the first size.
    Viewport _view{Vec2{}};
    DrawList _list;
    /// Only compared: it may be gone.
    const InputField* _typedInto = nullptr;
    /// A minimised window hears no release. SDL then takes the button for held, and reports no press of the next click.
    bool _hasMissedRelease = false;
};

Window::Window(GameFont& font) : _loop(std::make_unique<Loop>(font)) {}

Window::~Window() = default;

void Window::Run(Application& application) {
    _loop->Run(application);
}

} // namespace Qavo
