#include "picture/picture_caches.h"

#include <cairo.h>
#include <fontconfig/fontconfig.h>

namespace tavrine {

void ReleasePictureCaches() {
  // Cairo's font faces hold fontconfig patterns, so cairo lets go first.
  cairo_debug_reset_static_data();
  FcFini();
}

}  // namespace tavrine
