/*
 * Registers the package's two script classes; the static flag makes later calls return without
 * registering again.
 */
#include "platform/vlc/VlcClasses.h"

#include "platform/vlc/MP4Handler.h"
#include "platform/vlc/VlcBitmap.h"
#include "runtime/reflect/ClassBuilder.h"

namespace vlc {

void registerVlcClasses() {
    static bool done = false;
    if (done) return;
    done = true;
    rt::registerClass<VlcBitmap>();
    rt::registerClass<MP4Handler>();
}

}  // namespace vlc
