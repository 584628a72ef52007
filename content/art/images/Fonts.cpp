// assets/fonts: free fonts copied unmodified from Debian's font packages under the file names
// the game looks up, with their licences, and the map from the font family names the game
// asks for to those files.
#include <filesystem>

#include "content/art/ArtJobs.h"
#include "content/art/kit/Text.h"
#include "content/common/Files.h"
#include "content/common/Json.h"

namespace content {

void makeFonts(const ArtOut& out) {
    auto dir = out.assets() / "fonts";
    struct Copy {
        const char* name;
        const std::string& from;
    };
    const Copy copies[] = {
        {"vcr.ttf", fonts::monoBold},
        {"bold.ttf", fonts::sansBold},
        {"joycon.ttf", fonts::condensedBold},
        {"arcade.TTF", fonts::mono},
        {"arcade.ttf", fonts::mono},
        {"pixel.otf", fonts::freeSansBold},
        {"JoystixMonospace-Regular", fonts::mono},
        {"morningRainbow.ttf", fonts::rounded},
    };
    for (const auto& c : copies) copyFile(c.from, dir / c.name);

    // Family names the game asks for, mapped to the files above.
    Json families = Json::object({
        {"VCR OSD Mono", "vcr.ttf"},
        {"Pixel Arial 11 Bold", "pixel.otf"},
        {"JoystixMonospace-Regular", "JoystixMonospace-Regular"},
        {"Morning Rainbow", "morningRainbow.ttf"},
    });
    writeFile(dir / "families.json", families.dump() + "\n");

    const char* licences[][2] = {
        {"/usr/share/doc/fonts-dejavu-core/copyright", "LICENSE-DejaVu.txt"},
        {"/usr/share/doc/fonts-comfortaa/copyright", "LICENSE-Comfortaa.txt"},
        {"/usr/share/doc/fonts-freefont-otf/copyright", "LICENSE-FreeFont.txt"},
    };
    for (auto& l : licences) copyFile(l[0], dir / l[1]);
}

} // namespace content
