#pragma once

#include <QPoint>
#include <QSlider>

namespace tavrine {

// The centre of a slider's handle as the style draws it: where a person would grab it.
QPoint SliderHandleCentre(const QSlider& slider);

// Presses the handle, drags it to `position` (a point on the slider) and lets go, as the mouse
// does.
void DragSliderHandle(QSlider& slider, QPoint position);

}  // namespace tavrine
