#pragma once

#include <QString>
#include <QTest>
#include <QWidget>

namespace tavrine {

// Types `text` into `widget` one character per key, the way a keyboard layout with those
// letters does. QTest::keyClicks takes ASCII only.
inline void TypeCharacters(QWidget* widget, const QString& text) {
  for (qsizetype i = 0; i < text.size(); ++i) {
    const qsizetype length = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
    QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, text.mid(i, length), Qt::NoModifier);
    i += length - 1;
  }
}

}  // namespace tavrine
