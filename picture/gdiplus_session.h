#pragma once

namespace tavrine {

// GDI+ is started once per process, at the first picture drawn, and stopped by
// ReleasePictureCaches. False when it cannot start: nothing can be drawn then.
bool StartGdiplus();

}  // namespace tavrine
