/*
 * Brings up SDL video, a GL context and the renderer in one factory, then serves frames in three
 * steps: pollEvents() gathers input and stores the frame number, present() saves due screenshots
 * and submits the drawing, and showFrame() swaps. Polling has to come first, because present()
 * matches screenshots against the number the last poll stored. When a step of open() fails after
 * SDL has started, the half-built device is dropped and its destructor does the clean-up, so that
 * destructor has to cope with handles that were never filled in.
 */
#include "platform/backend/sdl/SdlWindowDevice.h"

#include <SDL.h>
#include <dlfcn.h>
#include <epoxy/gl.h>
#include <link.h>
#include <stb/stb_image_write.h>

#include <fmt/format.h>

#include "platform/backend/sdl/SdlEvents.h"
#include "runtime/fs/FileSystem.h"
#include "runtime/log/Log.h"

namespace backend {

namespace {

// SDL counts starts and stops per subsystem, so open() and the destructor must use this same mask.
constexpr Uint32 kSubsystems = SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER;

#if defined(__SANITIZE_ADDRESS__)
#define VELDOR_LEAK_CHECKED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VELDOR_LEAK_CHECKED 1
#endif
#endif

// Leak-checked builds only: keeps every shared library loaded so far (the GL driver above all)
// mapped until exit. Closing the display unloads the GL driver while its caches still point at
// heap blocks; LeakSanitizer no longer sees the unloaded library's globals and reports those
// blocks as leaks at exit, with no symbol left to suppress them by.
void keepLoadedLibrariesForLeakCheck() {
#ifdef VELDOR_LEAK_CHECKED
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void*) {
            // RTLD_NOLOAD finds a library only if it is already mapped, and RTLD_NODELETE then
            // pins it even after later closes. Entries with an empty name, such as the main
            // program, are skipped.
            if (info->dlpi_name && *info->dlpi_name) dlopen(info->dlpi_name, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
            return 0;
        },
        nullptr);
#endif
}

// Attributes persist between window creations, so the reset keeps the multisampling of a failed
// full attempt out of the plain one. With full false, depth, stencil and multisampling stay at
// SDL's defaults.
void setContextAttributes(const RenderContextAttributes& c, bool full) {
    SDL_GL_ResetAttributes();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 1);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    if (!full) return;
    // The renderer draws in painter's order and clips with scissor rectangles: it never tests depth
    // or stencil, so the window gets no such buffers whatever the record asks (a 1280 × 720 window
    // saves 3.7 MB).
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
    if (c.antialiasing > 0) {
        SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, 1);
        SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, c.antialiasing);
    }
}

Uint32 windowFlags(const WindowSettings& a) {
    Uint32 flags = SDL_WINDOW_OPENGL;
    if (a.resizable) flags |= SDL_WINDOW_RESIZABLE;
    if (a.borderless) flags |= SDL_WINDOW_BORDERLESS;
    if (a.hidden) flags |= SDL_WINDOW_HIDDEN;
    if (a.maximized) flags |= SDL_WINDOW_MAXIMIZED;
    if (a.minimized) flags |= SDL_WINDOW_MINIMIZED;
    if (a.alwaysOnTop) flags |= SDL_WINDOW_ALWAYS_ON_TOP;
    if (a.allowHighDPI) flags |= SDL_WINDOW_ALLOW_HIGHDPI;
    return flags;
}

// The encoder may hand over the PNG in several pieces; appending keeps them in order whatever
// their number.
void writeChunk(void* context, void* data, int size) {
    static_cast<std::string*>(context)->append(static_cast<const char*>(data), static_cast<std::size_t>(size));
}

// glGetString gives null on an error, and a std::string must not be built from null, hence the
// placeholder.
std::string glString(GLenum name) {
    const auto* s = reinterpret_cast<const char*>(glGetString(name));
    return s ? s : "?";
}

}  // namespace

std::unique_ptr<SdlWindowDevice> SdlWindowDevice::open(const WindowSettings& attributes,
                                                       std::vector<ScreenshotRequest> screenshots,
                                                       InputReplay replay, std::string& error) {
    // This failure returns before the device exists, so the destructor does not stop subsystems
    // that never started.
    if (SDL_InitSubSystem(kSubsystems) != 0) {
        error = fmt::format("WINDOW: cannot start SDL video: {}", SDL_GetError());
        return nullptr;
    }
    std::unique_ptr<SdlWindowDevice> d(new SdlWindowDevice());
    // A width or height of zero or less counts as unset: 0 x 600 opens as 1280 x 600.
    int w = attributes.width > 0 ? attributes.width : 1280;
    int h = attributes.height > 0 ? attributes.height : 720;
    int x = attributes.x ? *attributes.x : static_cast<int>(SDL_WINDOWPOS_CENTERED);
    int y = attributes.y ? *attributes.y : static_cast<int>(SDL_WINDOWPOS_CENTERED);
    // The full set of context attributes first; a display that cannot give depth, stencil or
    // multisampling still gets a plain RGB context.
    for (bool full : {true, false}) {
        // SDL chooses the window's pixel format from these attributes at creation, so they are set
        // before the window and each pass needs a new window.
        setContextAttributes(attributes.context, full);
        d->window_ = SDL_CreateWindow(attributes.title.c_str(), x, y, w, h, windowFlags(attributes));
        if (d->window_) d->context_ = SDL_GL_CreateContext(d->window_);
        if (d->context_) break;
        if (d->window_) SDL_DestroyWindow(d->window_);
        // Cleared so that neither the next pass nor the destructor touches the destroyed window.
        d->window_ = nullptr;
    }
    if (!d->context_) {
        error = fmt::format("WINDOW: cannot create an OpenGL 2.1 window: {}", SDL_GetError());
        return nullptr;  // the destructor releases SDL
    }
    // Runs once a context exists, because only libraries already loaded by now get pinned.
    keepLoadedLibrariesForLeakCheck();
    // The GL strings and the epoxy queries below read the current context, so it must be bound
    // first.
    SDL_GL_MakeCurrent(d->window_, d->context_);
    d->glDescription_ = fmt::format("{} / GLSL {} / {}", glString(GL_VERSION), glString(GL_SHADING_LANGUAGE_VERSION),
                                    glString(GL_RENDERER));
    // epoxy encodes GL versions as major * 10 + minor and GLSL versions as major * 100 + minor, so
    // 2.1 reads as 21 and 1.20 as 120.
    if (epoxy_gl_version() < 21 || epoxy_glsl_version() < 120) {
        error = fmt::format("WINDOW: OpenGL 2.1 with GLSL 1.20 is needed; the driver gives {}", d->glDescription_);
        return nullptr;
    }
    // Framebuffer objects are core from GL 3.0 on, so the extensions matter only below that, and
    // either one is enough.
    if (epoxy_gl_version() < 30 && !epoxy_has_gl_extension("GL_ARB_framebuffer_object") &&
        !epoxy_has_gl_extension("GL_EXT_framebuffer_object")) {
        error = fmt::format("WINDOW: the driver has no framebuffer objects ({})", d->glDescription_);
        return nullptr;
    }
    SDL_GL_SetSwapInterval(attributes.context.vsync ? 1 : 0);
    d->renderer_ = std::make_unique<GlRenderer>();
    if (!d->renderer_->isReady()) {
        error = "WINDOW: " + d->renderer_->error();
        return nullptr;
    }
    d->screenshots_ = std::move(screenshots);
    d->replay_ = std::move(replay);
    RT_LOG("WINDOW: {}x{}, {}", w, h, d->glDescription_);
    return d;
}

// Teardown runs in reverse order of dependence: the renderer before its context, the context
// before its window, SDL last. The null checks cover devices that open() gave up on.
SdlWindowDevice::~SdlWindowDevice() {
    for (auto& [id, c] : controllers_) SDL_GameControllerClose(c);
    controllers_.clear();
    // GL deletes act on the current context, so this one is bound again before the renderer
    // releases its objects.
    if (context_) SDL_GL_MakeCurrent(window_, context_);
    renderer_.reset();  // GL objects go while the context lives
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(kSubsystems);
}

// [SECTION] Events

void SdlWindowDevice::pollEvents(int frame, std::vector<InputEvent>& out) {
    frame_ = frame;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_CONTROLLERDEVICEADDED) {
            // In an added event, which is a device index; in a removed event it is an instance id.
            // The map is keyed by instance id, so it is asked of the opened joystick.
            if (SDL_GameController* c = SDL_GameControllerOpen(e.cdevice.which)) {
                int id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c));
                // Opening a controller twice gives the same object with a higher reference count.
                // Closing it here drops only the extra reference, and no second GamepadAdded is
                // sent.
                if (controllers_.count(id)) {
                    SDL_GameControllerClose(c);
                    continue;
                }
                controllers_[id] = c;
                InputEvent ev;
                ev.kind = InputEventKind::GamepadAdded;
                ev.device = id;
                out.push_back(ev);
            }
            continue;
        }
        if (e.type == SDL_CONTROLLERDEVICEREMOVED) {
            auto it = controllers_.find(e.cdevice.which);
            if (it != controllers_.end()) {
                SDL_GameControllerClose(it->second);
                controllers_.erase(it);
                InputEvent ev;
                ev.kind = InputEventKind::GamepadRemoved;
                ev.device = e.cdevice.which;
                out.push_back(ev);
            }
            continue;
        }
        translateSdlEvent(e, out);
    }
    // The replay must be sorted by frame, since an event still in the future holds back those
    // behind it. With events on frames 3, 5 and 5, a poll of frame 6 after one of frame 4 delivers
    // both fives. Replayed events follow the live ones and precede the queued ones.
    while (nextReplay_ < replay_.events.size() && replay_.events[nextReplay_].frame <= frame)
        out.push_back(replay_.events[nextReplay_++].event);
    for (InputEvent& queued : queued_) out.push_back(std::move(queued));
    queued_.clear();
}

// [SECTION] Window

void SdlWindowDevice::present() {
    for (const auto& shot : screenshots_)
        if (shot.frame == frame_) writeScreenshot(shot.file);
    // The size is asked of SDL on each present, so a resized window is followed without a resize
    // handler.
    renderer_->presentSurface(width(), height());
    // Starts the drawing without waiting for it; the swap in showFrame() waits.
    glFlush();
    framePending_ = true;
}

void SdlWindowDevice::showFrame() {
    // After a swap the back buffer's content is undefined, so swapping again without a new
    // present() could show garbage.
    if (!framePending_) return;
    framePending_ = false;
    SDL_GL_SwapWindow(window_);
}

int SdlWindowDevice::width() const {
    int w = 0, h = 0;
    // This is the size in pixels, which can exceed the window size on high-DPI displays: 1280
    // units at scale 2 are 2560 pixels.
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return w;
}

int SdlWindowDevice::height() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return h;
}

// The desktop full-screen flag contains the SDL_WINDOW_FULLSCREEN bit, so this test also
// recognises the mode setFullscreen() enters.
bool SdlWindowDevice::isFullscreen() const { return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0; }

void SdlWindowDevice::setFullscreen(bool on) {
    // The desktop variant keeps the display's current video mode; 0 goes back to a window.
    if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
        RT_LOG("WINDOW: cannot {} full screen: {}", on ? "enter" : "leave", SDL_GetError());
}

void SdlWindowDevice::setTitle(const std::string& title) { SDL_SetWindowTitle(window_, title.c_str()); }

bool SdlWindowDevice::writeScreenshot(const std::string& file) {
    int w = 0, h = 0;
    std::vector<std::uint32_t> argb = renderer_->readSurface(w, h);
    if (argb.empty()) {
        RT_LOG("WINDOW: [{}] no frame to write yet", file);
        return false;
    }
    std::vector<std::uint8_t> rgba(argb.size() * 4);
    for (std::size_t i = 0; i < argb.size(); ++i) {
        // The cast keeps the low byte of each shift: 0xFF336699 gives 0x33, 0x66, 0x99. Going
        // through shifts makes the result independent of the machine's byte order.
        rgba[i * 4] = static_cast<std::uint8_t>(argb[i] >> 16);
        rgba[i * 4 + 1] = static_cast<std::uint8_t>(argb[i] >> 8);
        rgba[i * 4 + 2] = static_cast<std::uint8_t>(argb[i]);
        rgba[i * 4 + 3] = 255;  // the game surface is opaque
    }
    std::string png;
    // The last argument is the row stride in bytes, 5120 for a width of 1280. Encoding goes to
    // memory first, so a failure here leaves any existing file untouched.
    if (!stbi_write_png_to_func(writeChunk, &png, w, h, 4, rgba.data(), w * 4)) {
        RT_LOG("WINDOW: [{}] cannot encode the screenshot", file);
        return false;
    }
    auto written = rt::fs::writeAtomic(file, png);
    if (!written.ok()) {
        RT_LOG("WINDOW: cannot write the screenshot: {}", written.error().message());
        return false;
    }
    RT_LOG("WINDOW: frame {} written to {}", frame_, file);
    return true;
}

void SdlWindowDevice::setCursorVisible(bool visible) {
    if (visible == cursorVisible_) return;
    cursorVisible_ = visible;
    SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
}

// [SECTION] Desktop

std::string SdlWindowDevice::clipboardText() {
    // SDL allocates this text, so it is copied and then released with SDL_free, not free or
    // delete.
    char* text = SDL_GetClipboardText();
    std::string out = text ? text : "";
    SDL_free(text);
    return out;
}

void SdlWindowDevice::setClipboardText(const std::string& text) { SDL_SetClipboardText(text.c_str()); }

void SdlWindowDevice::showMessageBox(MessageBoxIcon icon, const std::string& title, const std::string& message) {
    Uint32 flags = icon == MessageBoxIcon::Error ? SDL_MESSAGEBOX_ERROR : SDL_MESSAGEBOX_INFORMATION;
    if (SDL_ShowSimpleMessageBox(flags, title.c_str(), message.c_str(), window_) != 0)
        RT_LOG("MESSAGE BOX: [{}] {} (no box: {})", title, message, SDL_GetError());
}

}  // namespace backend
