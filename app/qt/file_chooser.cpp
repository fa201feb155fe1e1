/*
 * Asks for a file to open and carries file names between QString and a wide string that holds one
 * byte in each unit. ChooseOpenFile turns a filter separated by bars into Qt's form, runs the
 * dialog and returns the choice through PathToWideBytes. An answer left by SetNextFileName is used
 * once in place of the dialog; it lives in a static shared by the whole process.
 */
#include "app/qt/file_chooser.h"

#include <QFile>
#include <QFileDialog>

namespace {

// The flag tells a prepared cancel, which has no path, from no prepared answer at all.
struct NextAnswer {
  bool pending = false;
  std::optional<QString> path;
};

NextAnswer& TestAnswer() {
  static NextAnswer answer;
  return answer;
}

QString NameFilter(const QString& description, const QString& pattern) {
  QString patterns = pattern;
  // Qt separates patterns by blanks: "*.a;*.b" becomes "*.a *.b".
  patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
  const QString bracketed = QStringLiteral("(") + patterns + QStringLiteral(")");
  // A description that already ends in its patterns does not get them twice.
  if (description.endsWith(bracketed)) return description;
  return description + QStringLiteral(" ") + bracketed;
}

}  // namespace

QStringList FileChooser::NameFilters(const QString& filter) {
  // The list ends at the first empty description (the "||" at its end).
  const QStringList parts = filter.split(QLatin1Char('|'));
  QStringList filters;
  // Descriptions and patterns alternate; a last description without a pattern is dropped.
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    if (parts[i].isEmpty()) break;
    filters.append(NameFilter(parts[i], parts[i + 1]));
  }
  return filters;
}

std::u16string FileChooser::PathToWideBytes(const QString& path) {
  const QByteArray bytes = QFile::encodeName(path);
  std::u16string wide;
  wide.reserve(static_cast<std::size_t>(bytes.size()));
  // Without the unsigned step, byte 0xE9 would become 0xFFE9 where char is signed.
  for (const char byte : bytes)
    wide.push_back(static_cast<char16_t>(static_cast<unsigned char>(byte)));
  return wide;
}

QString FileChooser::WideBytesToPath(const std::u16string& bytes) {
  QByteArray narrow;
  narrow.reserve(static_cast<qsizetype>(bytes.size()));
  // Undoes PathToWideBytes, whose units do not exceed 0xFF; higher bits are dropped.
  for (const char16_t unit : bytes) narrow.append(static_cast<char>(unit & 0xFF));
  return QFile::decodeName(narrow);
}

std::optional<std::u16string> FileChooser::ChooseOpenFile(QWidget* parent, const QString& filter,
                                                          const QString& initialDirectory) {
  NextAnswer& answer = TestAnswer();
  if (answer.pending) {
    // Cleared before either return, so the next call opens the dialog again.
    answer.pending = false;
    if (!answer.path) return std::nullopt;
    return PathToWideBytes(*answer.path);
  }

  QFileDialog dialog(parent);
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setNameFilters(NameFilters(filter));
  if (!initialDirectory.isEmpty()) dialog.setDirectory(initialDirectory);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  const QStringList chosen = dialog.selectedFiles();
  if (chosen.isEmpty()) return std::nullopt;
  return PathToWideBytes(chosen.front());
}

void FileChooser::SetNextFileName(std::optional<QString> path) {
  TestAnswer() = NextAnswer{true, std::move(path)};
}
