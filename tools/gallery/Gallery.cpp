// lumora-gallery DIR [WxH] [NAME...]   writes DIR/<name>.png for every registered picture (or the named
//                                      ones), drawn by the engine offscreen at WxH (default 1080x1920)
// lumora-gallery --show NAME [WxH]     opens the picture's scene in a window and runs it until closed
// lumora-gallery --help                the usage and every picture's name
#include "Gallery.h"

#include "engine/app/App.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/render/Renderer.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <random>
#include <string>

namespace gallery {

// Static registrations fill one list before main starts; main sorts it, finds the pictures asked
// for, and either draws each to a PNG in an engine instance of its own or runs one in a window.
// The list lives inside a function because registrations in different sources are constructed in
// no fixed order, and the first of them must find it ready. Pictures are passed on as pointers
// into the list, so it must not be sorted or extended once they are taken.
std::vector<Picture>& Pictures() {
    static std::vector<Picture> pictures;
    return pictures;
}

// The name is both what the command line looks up and the file's name, so it has to be unique and
// usable in a path.
Register::Register(std::string name, Build build, double settleSeconds) {
    Pictures().push_back({std::move(name), std::move(build), settleSeconds});
}

}  // namespace gallery

namespace {

constexpr double FRAME = 1.0 / 60;
constexpr const char* USAGE =
    "usage: lumora-gallery DIR [WxH] [NAME...]\n"
    "       lumora-gallery --show NAME [WxH]\n"
    "       lumora-gallery --help\n";

// Gives nothing for text that is not a size, which lets main read the same argument as a picture's
// name. "720x1280" gives 720 by 1280; "0x100" and "Engine" give nothing.
std::optional<glm::ivec2> ParseSize(const std::string& text) {
    int width = 0, height = 0;
    char x = 0;
    if (std::sscanf(text.c_str(), "%d%c%d", &width, &x, &height) != 3 || (x != 'x' && x != 'X') || width <= 0 ||
        height <= 0)
        return std::nullopt;
    return glm::ivec2(width, height);
}

const gallery::Picture* FindPicture(const std::string& name) {
    for (const auto& picture : gallery::Pictures())
        if (picture.name == name) return &picture;
    return nullptr;
}

// A writable folder of its own for each run, so that a picture never sees another's settings.
class Scratch {
public:
    Scratch() {
        std::random_device device;
        path = std::filesystem::temp_directory_path() / ("lumora-gallery-" + std::to_string(device()));
        std::filesystem::create_directories(path);
    }
    // The error code keeps a failed removal from throwing out of a destructor.
    ~Scratch() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    std::filesystem::path path;
};

int Capture(const gallery::Picture& picture, const std::filesystem::path& folder, glm::ivec2 size) {
    // Declared before the app, so destroyed after it: the folder and the clock outlast everything
    // that uses them.
    Scratch scratch;
    engine::SteppedClock clock;
    engine::AppConfig config;
    config.windowSize = size;
    config.hidden = true;
    config.clock = &clock;
    config.seed = 1;
    config.writableFolder = scratch.path;
    engine::App app(config);
    // A failed opening carries the exit status to return.
    if (auto failed = app.Open()) return *failed;
    // A picture that logs an error (missing art, a broken layout) fails the run, and says why.
    int errors = 0;
    // The handler holds references to this call's locals, so it must be taken off before the
    // function returns.
    engine::Log::SetHandler([&](engine::LogLevel level, std::string_view text) {
        if (level == engine::LogLevel::Error) ++errors;
        std::fprintf(stderr, "%s: %s: %.*s\n", picture.name.c_str(), engine::LogLevelName(level),
                     static_cast<int>(text.size()), text.data());
    });
    picture.build(app.GetWorld());
    // Rounds to the nearest frame: 0.55 s gives 33 frames and 0.08 s gives 5. A time of 0 still
    // runs one, so that there is something to capture.
    const int frames = std::max(1, static_cast<int>(picture.settleSeconds / FRAME + 0.5));
    for (int i = 0; i < frames; ++i) {
        clock.Advance(FRAME);
        app.Pump();
    }
    const auto file = folder / (picture.name + ".png");
    const bool captured = app.GetWorld().Service<engine::Renderer>().CaptureScreen(file);
    // Taken off only after the capture, so that an error logged while writing the file counts as
    // well.
    engine::Log::SetHandler(nullptr);
    // The file may already be written when a logged error makes the run fail.
    if (!captured || errors > 0) return 1;
    std::printf("%s\n", file.string().c_str());
    return 0;
}

// Sets no stepped clock or seed and ignores the settling time. Without a size the configuration's
// own default stands.
int Show(const gallery::Picture& picture, std::optional<glm::ivec2> size) {
    Scratch scratch;
    engine::AppConfig config;
    config.title = "Lumora gallery: " + picture.name;
    if (size) config.windowSize = *size;
    config.writableFolder = scratch.path;
    engine::App app(config);
    if (auto failed = app.Open()) return *failed;
    picture.build(app.GetWorld());
    return app.Run();
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> arguments(argv + 1, argv + argc);
    auto& pictures = gallery::Pictures();
    // Registration order varies between sources, so sorting gives the list and the drawing a fixed
    // order. It comes before any lookup because it moves the elements.
    std::sort(pictures.begin(), pictures.end(), [](const auto& a, const auto& b) { return a.name < b.name; });
    if (arguments.empty()) {
        std::fputs(USAGE, stderr);
        return 64;
    }
    // Asking for help lists the pictures rather than drawing them all into a folder of that name.
    if (arguments[0] == "--help" || arguments[0] == "-h") {
        std::fputs(USAGE, stdout);
        for (const auto& picture : pictures) std::printf("%s\n", picture.name.c_str());
        return 0;
    }
    if (arguments[0] == "--show") {
        // A missing name and an unknown one both end as null and share the message below.
        const gallery::Picture* picture = arguments.size() > 1 ? FindPicture(arguments[1]) : nullptr;
        if (!picture) {
            std::fprintf(stderr, "lumora-gallery: no picture named %s\n",
                         arguments.size() > 1 ? arguments[1].c_str() : "");
            return 64;
        }
        return Show(*picture, arguments.size() > 2 ? ParseSize(arguments[2]) : std::nullopt);
    }

    const std::filesystem::path folder = arguments[0];
    glm::ivec2 size(1080, 1920);
    size_t next = 1;
    // A size counts only directly after the folder. In "out 720x1280 Engine" names start at index
    // 2; in "out Engine" the parse fails and they start at 1.
    if (arguments.size() > 1)
        if (auto parsed = ParseSize(arguments[1])) size = *parsed, next = 2;
    std::vector<const gallery::Picture*> chosen;
    // Every name is checked before the folder is made or anything drawn, so a misspelt one leaves
    // nothing behind.
    for (size_t i = next; i < arguments.size(); ++i) {
        const gallery::Picture* picture = FindPicture(arguments[i]);
        if (!picture) {
            std::fprintf(stderr, "lumora-gallery: no picture named %s\n", arguments[i].c_str());
            return 64;
        }
        chosen.push_back(picture);
    }
    if (chosen.empty())
        for (const auto& picture : pictures) chosen.push_back(&picture);

    std::error_code error;
    // A folder that already exists is not an error.
    std::filesystem::create_directories(folder, error);
    if (error) {
        std::fprintf(stderr, "lumora-gallery: %s cannot be made: %s\n", folder.string().c_str(),
                     error.message().c_str());
        return 1;
    }
    // Stops at the first failure and returns its status; pictures written before it stay in the
    // folder.
    for (const auto* picture : chosen)
        if (int status = Capture(*picture, folder, size); status != 0) return status;
    return 0;
}
