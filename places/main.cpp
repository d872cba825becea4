// zk_places <file>: writes where every element of both windows lies, for the scripts
// that click on the real program and cannot ask the layout tables themselves.

#include "board/layout.h"
#include "intro/layout.h"
#include "toolkit/places.h"
#include "toolkit/twips.h"

#include <cstdio>

namespace {

bool writeWindow(std::FILE* out, const char* window, double width, double height, const QList<tk::Element>& table)
{
    bool ok = std::fprintf(out, "%s %s 0 0 %d %d\n", window, window, tk::toPixels(width), tk::toPixels(height)) > 0;
    for (const tk::Element& row : table) {
        const QRect place = tk::placeInWindow(table, row.name);
        ok = ok && std::fprintf(out, "%s %s %d %d %d %d\n", window, qPrintable(row.name), place.left(), place.top(),
                                place.width(), place.height()) > 0;
    }
    return ok;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: zk_places <file to write>\n");
        return 2;
    }
    std::FILE* out = std::fopen(argv[1], "w");
    if (!out) {
        std::fprintf(stderr, "zk_places: cannot write %s; check that its folder exists and is writable\n", argv[1]);
        return 1;
    }
    bool ok = std::fputs("# window element left top width height: pixels at scale 1 in the window's client area,\n"
                         "# written from the layout tables by zk_places; do not edit.\n",
                         out) >= 0;
    ok = writeWindow(out, "Form1", intro::IntroWidth, intro::IntroHeight, intro::introLayout()) && ok;
    ok = writeWindow(out, "Form2", game::BoardWidth, game::BoardHeight, game::boardLayout()) && ok;
    ok = std::fclose(out) == 0 && ok;
    if (!ok) {
        std::fprintf(stderr, "zk_places: writing %s failed; check the free space on its disk\n", argv[1]);
        return 1;
    }
    return 0;
}
