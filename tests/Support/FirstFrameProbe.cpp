// Catches the frames a program's window gets on the X server, from outside the program, for the
// start-up test and benchmark: what the user sees, not what the program says of itself.
//
//   quorvel_first_frame_probe [--settled-on LINE | --quiet-ms N] [--timeout-ms N]
//                             [--focus-after-ms N] [--save FOLDER] [--keep] -- program [args]
//
// On the display of $DISPLAY, which must have no window manager, the probe takes the window
// manager's place for as long as it runs: the program's first top-level window is mapped by the
// probe, after it has started to record the window's damage, so that no drawing escapes it. With
// --focus-after-ms, the probe gives the mapped window the keyboard's focus that much later, as a
// window manager activates a new window, sooner or later. At each damage it holds the server
// still (a server grab) while it reads the window's pixels, so that each picture is exactly what
// the damage so far left on the screen.
// The program's standard error comes through the probe, which passes each line on to its own.
// With --settled-on, the picture is settled once the program has written LINE there (after the
// focus was given, when the probe gives it): a program that writes it once the display server
// has done its drawing then has every damage of that drawing reach the probe before the probe
// takes the picture, however long the drawing took; the --timeout-ms deadline (two minutes by
// default) fails only a program that never writes it. Without it, for a program that says
// nothing of its drawing (the benchmarks' Release build), the picture is settled once the window
// has drawn nothing for the quiet time (and that long after the focus was given). The program is
// then stopped (with --keep: once the probe is asked to stop, with SIGTERM, after it said
// "settled").
//
// It writes on standard error, each line starting "probe: ": when the first frame came (from the
// program's start), whether that frame is the settled picture pixel for pixel, and each later
// drawing that left the pixels as they were (a repaint of identical pixels). With --save, the
// first and settled pictures and every frame in between are written there as PNG files.
// Exit status: 0 when the first frame is the settled picture and nothing was drawn again
// identically, 1 when not, 2 when no frame could be caught or the picture never settled.

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QImage>
#include <QPainter>
#include <QRect>
#include <QRegion>
#include <array>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// After Qt's headers: Xlib's macros (Status, None, Bool) are names in them.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>
#include <X11/extensions/Xfixes.h>

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

void say(const std::string& line) {
    std::fprintf(stderr, "probe: %s\n", line.c_str());
    std::fflush(stderr);
}

[[noreturn]] void fail(const std::string& why) {
    say("error: " + why);
    std::exit(2);
}

std::string describe(const QRect& rect) {
    return std::to_string(rect.width()) + "x" + std::to_string(rect.height()) + "+" +
           std::to_string(rect.x()) + "+" + std::to_string(rect.y());
}

std::string milliseconds(Clock::duration duration) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f",
                  std::chrono::duration<double, std::milli>(duration).count());
    return text;
}

struct Options {
    std::optional<std::string> settledOn;
    std::chrono::milliseconds quiet = 1500ms;
    std::chrono::milliseconds timeout = 120000ms;
    std::optional<std::chrono::milliseconds> focusAfter;
    std::string saveFolder;
    bool keep = false;
    std::vector<std::string> program;
};

Options parse(int argc, char** argv) {
    Options options;
    int index = 1;
    for (; index < argc; ++index) {
        const std::string argument = argv[index];
        const bool hasValue = index + 1 < argc;
        if (argument == "--") {
            ++index;
            break;
        }
        if (argument == "--settled-on" && hasValue) {
            options.settledOn = argv[++index];
        } else if (argument == "--quiet-ms" && hasValue) {
            options.quiet = std::chrono::milliseconds(std::atoi(argv[++index]));
        } else if (argument == "--timeout-ms" && hasValue) {
            options.timeout = std::chrono::milliseconds(std::atoi(argv[++index]));
        } else if (argument == "--focus-after-ms" && hasValue) {
            options.focusAfter = std::chrono::milliseconds(std::atoi(argv[++index]));
        } else if (argument == "--keep") {
            options.keep = true;
        } else if (argument == "--save" && hasValue) {
            options.saveFolder = argv[++index];
        } else {
            fail("unknown argument " + argument);
        }
    }
    for (; index < argc; ++index) {
        options.program.emplace_back(argv[index]);
    }
    if (options.program.empty()) {
        fail("no program to start (give it after --)");
    }
    return options;
}

// The connection to the display, with the extensions the probe needs.
class XServer {
  public:
    XServer() : display_(XOpenDisplay(nullptr)) {
        if (display_ == nullptr) {
            fail("cannot open the display of DISPLAY");
        }
        int error = 0;
        if (!XDamageQueryExtension(display_, &damageEvent_, &error) ||
            !XFixesQueryExtension(display_, &error, &error)) {
            fail("the display has no Damage or XFixes extension");
        }
        int major = 1;
        int minor = 1;
        XDamageQueryVersion(display_, &major, &minor);
        XSetErrorHandler(&XServer::reportError);
    }
    ~XServer() { XCloseDisplay(display_); }
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;

    ::Display* get() const { return display_; }
    int damageNotify() const { return damageEvent_ + XDamageNotify; }

  private:
    // A window that goes away while it is read is the program's business, not the probe's.
    static int reportError(::Display*, XErrorEvent* error) {
        say("X error " + std::to_string(error->error_code) + " on request " +
            std::to_string(error->request_code));
        return 0;
    }

    ::Display* display_;
    int damageEvent_ = 0;
};

// The program's standard error, passed on line by line to the probe's own as it comes.
class ProgramOutput {
  public:
    explicit ProgramOutput(int fd) : fd_(fd) {
        fcntl(fd_, F_SETFL, fcntl(fd_, F_GETFL) | O_NONBLOCK);
    }
    ~ProgramOutput() {
        if (fd_ >= 0) {
            close(fd_);
        }
    }
    ProgramOutput(const ProgramOutput&) = delete;
    ProgramOutput& operator=(const ProgramOutput&) = delete;

    int fd() const { return fd_; }

    // The lines that came since the last call; what is left of a last line without its end once
    // the program's side has closed.
    std::vector<std::string> take() {
        std::vector<std::string> lines;
        char buffer[4096];
        for (;;) {
            const ssize_t count = fd_ < 0 ? 0 : read(fd_, buffer, sizeof buffer);
            if (count < 0 && errno == EINTR) {
                continue;
            }
            if (count <= 0) {
                if (count == 0 && !pending_.empty()) {
                    lines.push_back(std::exchange(pending_, {}));
                    passOn(lines.back());
                }
                return lines;
            }
            pending_.append(buffer, static_cast<std::size_t>(count));
            for (std::size_t end = 0; (end = pending_.find('\n')) != std::string::npos;) {
                lines.push_back(pending_.substr(0, end));
                pending_.erase(0, end + 1);
                passOn(lines.back());
            }
        }
    }

  private:
    static void passOn(const std::string& line) {
        std::fprintf(stderr, "%s\n", line.c_str());
        std::fflush(stderr);
    }

    int fd_ = -1;
    std::string pending_;
};

// The program under test, stopped (SIGTERM, then SIGKILL) when it goes. Its standard output is
// dropped; its standard error comes through the probe (output()).
class Program {
  public:
    explicit Program(const std::vector<std::string>& arguments) {
        std::vector<char*> argv;
        for (const std::string& argument : arguments) {
            argv.push_back(const_cast<char*>(argument.c_str()));
        }
        argv.push_back(nullptr);
        int ends[2];
        if (pipe2(ends, O_CLOEXEC) != 0) {
            fail("no pipe for the program's standard error");
        }
        started_ = Clock::now();
        const pid_t probe = getpid();
        pid_ = fork();
        if (pid_ == 0) {
            // The program ends with the probe, also when the probe is killed; a probe that ended
            // before the signal was set is seen.
            if (prctl(PR_SET_PDEATHSIG, SIGTERM) != 0 || getppid() != probe) {
                _exit(127);
            }
            if (FILE* null = std::freopen("/dev/null", "w", stdout);
                null == nullptr || dup2(ends[1], STDERR_FILENO) < 0) {
                _exit(127);
            }
            execvp(argv[0], argv.data());
            _exit(127);
        }
        close(ends[1]);
        output_.emplace(ends[0]);
        if (pid_ < 0) {
            fail("cannot start " + arguments.front());
        }
    }
    ~Program() { stop(); }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    Clock::time_point started() const { return started_; }
    ProgramOutput& output() { return *output_; }

    bool hasEnded() {
        if (ended_) {
            return true;
        }
        int status = 0;
        ended_ = waitpid(pid_, &status, WNOHANG) == pid_;
        if (ended_) {
            // What it wrote last is passed on.
            output_->take();
        }
        return ended_;
    }

    // Passes on what the program writes, waiting for it up to `wait`.
    void passOnOutput(std::chrono::milliseconds wait) {
        pollfd written{output_->fd(), POLLIN, 0};
        poll(&written, 1, static_cast<int>(wait.count()));
        output_->take();
    }

    void stop() {
        if (hasEnded()) {
            return;
        }
        kill(pid_, SIGTERM);
        // What it writes as it ends is passed on meanwhile: a full pipe would hold it.
        const auto deadline = Clock::now() + 10s;
        while (!hasEnded() && Clock::now() < deadline) {
            passOnOutput(10ms);
        }
        if (!hasEnded()) {
            kill(pid_, SIGKILL);
            int status = 0;
            waitpid(pid_, &status, 0);
            ended_ = true;
        }
    }

  private:
    pid_t pid_ = -1;
    bool ended_ = false;
    Clock::time_point started_;
    std::optional<ProgramOutput> output_;
};

// What one look at the window found: the pixels after every drawing reported so far, and the
// drawings (each one rectangle or more) reported since the look before.
struct Frame {
    Clock::time_point at;
    QImage pixels;
    std::vector<QRegion> drawings;
};

class WindowWatch {
  public:
    explicit WindowWatch(XServer& display) : display_(display) {
        ::Display* x = display_.get();
        // The window manager's place: every top-level window's map request comes here.
        const auto reportError = XSetErrorHandler(&WindowWatch::refuseRedirect);
        XSelectInput(x, DefaultRootWindow(x), SubstructureRedirectMask | SubstructureNotifyMask);
        XSync(x, False);
        XSetErrorHandler(reportError);
        if (redirectRefused_) {
            fail("another window manager runs on this display");
        }
    }
    // The damage record goes with the window, or with the connection.
    ~WindowWatch() = default;
    WindowWatch(const WindowWatch&) = delete;
    WindowWatch& operator=(const WindowWatch&) = delete;

    // Handles the events that came; returns the frames they made.
    void handlePending(std::vector<Frame>& frames) {
        ::Display* x = display_.get();
        while (XPending(x) > 0) {
            XEvent event;
            XNextEvent(x, &event);
            if (event.type == MapRequest) {
                map(event.xmaprequest.window);
            } else if (event.type == ConfigureRequest) {
                configure(event.xconfigurerequest);
            } else if (event.type == MapNotify && event.xmap.window == window_ && !mappedAt_) {
                mappedAt_ = Clock::now();
            } else if (event.type == display_.damageNotify()) {
                frames.push_back(look(reinterpret_cast<XDamageNotifyEvent&>(event)));
            }
        }
    }

    // Gives the window the keyboard's focus once it has been mapped for `after`, once.
    void focusWhenDue(std::chrono::milliseconds after) {
        if (focusedAt_ || !mappedAt_ || Clock::now() - *mappedAt_ < after) {
            return;
        }
        focusedAt_ = Clock::now();
        XSetInputFocus(display_.get(), window_, RevertToPointerRoot, CurrentTime);
        XFlush(display_.get());
        say("focus given " + milliseconds(Clock::now() - *mappedAt_) +
            " ms after the window was mapped");
    }

    // When the window was given the focus; none before.
    std::optional<Clock::time_point> focusedAt() const { return focusedAt_; }

  private:
    void map(Window window) {
        ::Display* x = display_.get();
        if (window_ == 0) {
            window_ = window;
            damage_ = XDamageCreate(x, window, XDamageReportRawRectangles);
        }
        XMapWindow(x, window);
        XFlush(x);
    }

    void configure(const XConfigureRequestEvent& request) {
        XWindowChanges changes{};
        changes.x = request.x;
        changes.y = request.y;
        changes.width = request.width;
        changes.height = request.height;
        changes.border_width = request.border_width;
        changes.sibling = request.above;
        changes.stack_mode = request.detail;
        XConfigureWindow(display_.get(), request.window, static_cast<unsigned>(request.value_mask),
                         &changes);
    }

    // The window's pixels after the drawing of `first` and of every drawing reported before the
    // server was held: those are all in the picture, and no other drawing is.
    Frame look(const XDamageNotifyEvent& first) {
        ::Display* x = display_.get();
        Frame frame;
        frame.at = Clock::now();
        std::vector<XDamageNotifyEvent> reported{first};
        XGrabServer(x);
        XSync(x, False);
        XEvent event;
        while (XCheckTypedWindowEvent(x, window_, display_.damageNotify(), &event)) {
            reported.push_back(reinterpret_cast<XDamageNotifyEvent&>(event));
        }
        XDamageSubtract(x, damage_, None, None);
        XWindowAttributes attributes;
        XGetWindowAttributes(x, window_, &attributes);
        XImage* image = XGetImage(x, window_, 0, 0, static_cast<unsigned>(attributes.width),
                                  static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
        XUngrabServer(x);
        XFlush(x);
        if (image == nullptr) {
            fail("the window's pixels could not be read");
        }
        frame.pixels = QImage(image->width, image->height, QImage::Format_RGB32);
        for (int row = 0; row < image->height; ++row) {
            std::memcpy(frame.pixels.scanLine(row), image->data + row * image->bytes_per_line,
                        static_cast<std::size_t>(image->width) * 4);
        }
        XDestroyImage(image);
        // One drawing reports its rectangles one event each, the last without `more`.
        QRegion drawing;
        for (const XDamageNotifyEvent& damage : reported) {
            drawing += QRect(damage.area.x, damage.area.y, damage.area.width, damage.area.height);
            if (!damage.more) {
                frame.drawings.push_back(drawing);
                drawing = {};
            }
        }
        if (!drawing.isEmpty()) {
            frame.drawings.push_back(drawing);
        }
        return frame;
    }

    static int refuseRedirect(::Display*, XErrorEvent*) {
        redirectRefused_ = true;
        return 0;
    }

    XServer& display_;
    Window window_ = 0;
    Damage damage_ = 0;
    std::optional<Clock::time_point> mappedAt_;
    std::optional<Clock::time_point> focusedAt_;
    static inline bool redirectRefused_ = false;
};

// The pixels that differ between two pictures of one window, as their bounding rectangle.
std::optional<QRect> difference(const QImage& before, const QImage& after, const QRegion& where) {
    if (before.size() != after.size()) {
        return after.rect();
    }
    QRect bounds;
    for (const QRect& rect : where.intersected(after.rect())) {
        for (int row = rect.top(); row <= rect.bottom(); ++row) {
            const auto* old = reinterpret_cast<const QRgb*>(before.constScanLine(row));
            const auto* now = reinterpret_cast<const QRgb*>(after.constScanLine(row));
            for (int column = rect.left(); column <= rect.right(); ++column) {
                if ((old[column] & 0xFFFFFF) != (now[column] & 0xFFFFFF)) {
                    bounds |= QRect(column, row, 1, 1);
                }
            }
        }
    }
    if (bounds.isEmpty()) {
        return std::nullopt;
    }
    return bounds;
}

}  // namespace

// Asked to stop (SIGTERM, SIGINT): the program goes with the probe.
volatile std::sig_atomic_t stopAsked = 0;

void askToStop(int) {
    stopAsked = 1;
}

int main(int argc, char** argv) {
    const Options options = parse(argc, argv);
    std::signal(SIGTERM, askToStop);
    std::signal(SIGINT, askToStop);
    XServer display;
    WindowWatch watch(display);
    Program program(options.program);

    std::vector<Frame> frames;
    std::array<pollfd, 2> watched{
        {{ConnectionNumber(display.get()), POLLIN, 0}, {program.output().fd(), POLLIN, 0}}};
    for (bool settled = false; !settled;) {
        watch.handlePending(frames);
        if (options.focusAfter) {
            watch.focusWhenDue(*options.focusAfter);
        }
        const auto now = Clock::now();
        // The focus given is a change of its own: what it draws comes after it.
        const bool focusPending = options.focusAfter && !watch.focusedAt();
        for (const std::string& line : program.output().take()) {
            if (options.settledOn && line == *options.settledOn && !focusPending) {
                // Every damage the server made before the program's line is here after this.
                XSync(display.get(), False);
                watch.handlePending(frames);
                settled = true;
            }
        }
        if (settled) {
            break;
        }
        if (options.settledOn) {
            if (now - program.started() > options.timeout) {
                program.stop();
                fail("the program did not say \"" + *options.settledOn + "\" within " +
                     std::to_string(options.timeout.count()) + " ms");
            }
        } else {
            Clock::time_point lastChange = frames.empty() ? now : frames.back().at;
            if (const auto focused = watch.focusedAt()) {
                lastChange = std::max(lastChange, *focused);
            }
            if (frames.empty() ? now - program.started() > options.timeout
                               : !focusPending && now - lastChange > options.quiet) {
                break;
            }
        }
        if (program.hasEnded()) {
            fail("the program ended before its window settled");
        }
        if (stopAsked != 0) {
            program.stop();
            fail("stopped before the program's window settled");
        }
        poll(watched.data(), watched.size(), 20);
    }
    if (!options.keep) {
        program.stop();
    }
    if (frames.empty()) {
        fail("the program's window drew nothing");
    }

    const Frame& first = frames.front();
    const Frame& settled = frames.back();
    say("window " + std::to_string(settled.pixels.width()) + "x" +
        std::to_string(settled.pixels.height()));
    say("first frame " + milliseconds(first.at - program.started()) +
        " ms after the program started");
    say("frames " + std::to_string(frames.size()));
    // Qt draws a window's first frame when it learns that the window is mapped, and then answers
    // the expose event that the mapping made with the same frame again, whole: that answer is
    // the display server's doing and belongs to the first frame. Any other drawing after the
    // first and before the first look means the first picture holds more than the first frame.
    const QRect whole = first.pixels.rect();
    bool exposeAnswered = false;
    const auto answersTheMapping = [&](const QRegion& drawing) {
        if (exposeAnswered || drawing.boundingRect() != whole) {
            return false;
        }
        exposeAnswered = true;
        return true;
    };
    bool firstCaughtAlone = !first.drawings.empty();
    for (std::size_t index = 1; index < first.drawings.size(); ++index) {
        firstCaughtAlone = firstCaughtAlone && first.drawings[0].boundingRect() == whole &&
                           answersTheMapping(first.drawings[index]);
    }
    say(std::string("first frame caught alone: ") + (firstCaughtAlone ? "yes" : "no"));
    const auto unsettled = difference(first.pixels, settled.pixels, settled.pixels.rect());
    say(std::string("first frame is the settled picture: ") +
        (unsettled ? "no, it differs in " + describe(*unsettled) : "yes"));
    int identicalRepaints = 0;
    for (std::size_t index = 1; index < frames.size(); ++index) {
        for (const QRegion& drawing : frames[index].drawings) {
            if (difference(frames[index - 1].pixels, frames[index].pixels, drawing)) {
                continue;
            }
            if (answersTheMapping(drawing)) {
                say("frame " + std::to_string(index + 1) +
                    " answers the mapping's expose with the first frame again");
                continue;
            }
            ++identicalRepaints;
            say("repaint of identical pixels in frame " + std::to_string(index + 1) + ", " +
                milliseconds(frames[index].at - first.at) +
                " ms after the first: " + describe(drawing.boundingRect()));
        }
    }
    say("identical repaints " + std::to_string(identicalRepaints));
    for (std::size_t index = 0; index < frames.size(); ++index) {
        std::string drawn;
        for (const QRegion& drawing : frames[index].drawings) {
            drawn += " " + describe(drawing.boundingRect());
        }
        say("frame " + std::to_string(index + 1) + " at " +
            milliseconds(frames[index].at - first.at) + " ms, drawn:" + drawn);
    }
    if (!options.saveFolder.empty()) {
        const QString folder = QString::fromStdString(options.saveFolder);
        first.pixels.save(folder + QStringLiteral("/first.png"));
        settled.pixels.save(folder + QStringLiteral("/settled.png"));
        if (unsettled) {
            // Where the first frame and the settled picture differ, side by side.
            QImage pair(unsettled->width() * 2 + 8, unsettled->height(), QImage::Format_RGB32);
            pair.fill(Qt::red);
            QPainter painter(&pair);
            painter.drawImage(0, 0, first.pixels.copy(*unsettled));
            painter.drawImage(unsettled->width() + 8, 0, settled.pixels.copy(*unsettled));
            painter.end();
            pair.save(folder + QStringLiteral("/first-and-settled-differ.png"));
        }
        for (std::size_t index = 0; index < frames.size(); ++index) {
            frames[index].pixels.save(folder + QStringLiteral("/frame-%1.png").arg(index + 1));
        }
    }
    const bool finished = firstCaughtAlone && !unsettled && identicalRepaints == 0;
    say(std::string("verdict: ") + (finished ? "the first frame is the finished page"
                                             : "the first frame is not the finished page"));
    if (options.keep) {
        // For measuring the settled program: it runs on until the probe is asked to stop.
        say("settled");
        while (stopAsked == 0 && !program.hasEnded()) {
            program.passOnOutput(50ms);
        }
    }
    program.stop();
    return finished ? 0 : 1;
}
