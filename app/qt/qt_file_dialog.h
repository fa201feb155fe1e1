#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>
#include <optional>
#include <string>

namespace tavrine {

// The open-file chooser behind DialogWindow::ChooseOpenFile: Qt's own file dialog, so that it
// looks and reads (through accessibility) the same everywhere.
class QtFileDialog {
 public:
  // Qt name filters from a filter of the form "description|pattern|...||"; several patterns
  // of one entry are separated by ";". A description that already names its patterns in
  // brackets is kept as it stands.
  static QStringList NameFilters(const QString& filter);

  // Shows the dialog modally over `parent`; only an existing file can be confirmed. An empty
  // initial directory leaves the choice of folder to the dialog. Returns the chosen path, or
  // nullopt when the operator cancels.
  static std::optional<QString> ChooseOpenFile(QWidget* parent, const QString& filter,
                                               const QString& initialDirectory);

  // Qt's save dialog over `parent`, starting at `suggestedPath`. A name typed without an
  // extension gets the one of the chosen filter, whose pattern is "*.<extension>". Returns the
  // chosen path, or nullopt when the operator cancels.
  static std::optional<QString> ChooseSaveFile(QWidget* parent, const QStringList& nameFilters,
                                               const QString& suggestedPath);

  // The bytes of a path as the file system spells them, and back.
  static std::string PathBytes(const QString& path);
  static QString PathOfBytes(const std::string& bytes);
};

}  // namespace tavrine
