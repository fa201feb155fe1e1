#pragma once

namespace tavrine {

// Hands back what cairo and fontconfig keep for the whole process once text has been drawn
// (font caches and configuration). For the end of a program, so that a leak checker sees only
// real leaks; nothing may be drawn afterwards.
void ReleasePictureCaches();

}  // namespace tavrine
