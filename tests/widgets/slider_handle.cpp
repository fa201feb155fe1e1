/*
 * Locates a slider's handle through its style and drags it with synthetic mouse events. The drag
 * looks up the handle first, so that the press lands on it, then moves with the left button held
 * and releases at the target.
 */
#include "tests/widgets/slider_handle.h"

#include <QApplication>
#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>

namespace tavrine {

QPoint SliderHandleCentre(const QSlider& slider) {
  // QSlider's own initStyleOption is protected, so the option is filled by hand from the public
  // getters.
  QStyleOptionSlider option;
  option.initFrom(&slider);
  option.subControls = QStyle::SC_None;
  option.activeSubControls = QStyle::SC_None;
  option.orientation = slider.orientation();
  option.maximum = slider.maximum();
  option.minimum = slider.minimum();
  option.tickPosition = slider.tickPosition();
  option.tickInterval = slider.tickInterval();
  // A vertical slider draws its minimum at the bottom unless its appearance is inverted.
  option.upsideDown = slider.orientation() == Qt::Vertical ? !slider.invertedAppearance()
                                                           : slider.invertedAppearance();
  // Replaces the layout direction that initFrom copied from the widget, so a right-to-left layout
  // does not affect the result.
  option.direction = Qt::LeftToRight;
  option.sliderPosition = slider.sliderPosition();
  option.sliderValue = slider.value();
  option.singleStep = slider.singleStep();
  option.pageStep = slider.pageStep();
  return slider.style()
      ->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, &slider)
      .center();
}

void DragSliderHandle(QSlider& slider, QPoint position) {
  const QPoint handle = SliderHandleCentre(slider);
  QTest::mousePress(&slider, Qt::LeftButton, Qt::NoModifier, handle);
  // A move changes no button, hence NoButton, but it lists the left button as held, as in a real
  // drag.
  QMouseEvent move(QEvent::MouseMove, position, slider.mapToGlobal(position), Qt::NoButton,
                   Qt::LeftButton, Qt::NoModifier);
  // sendEvent delivers at once, so the slider has handled the move before the release follows.
  QApplication::sendEvent(&slider, &move);
  QTest::mouseRelease(&slider, Qt::LeftButton, Qt::NoModifier, position);
}

}  // namespace tavrine
