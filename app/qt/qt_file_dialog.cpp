/*
 * Runs Qt's own open and save dialogs and converts filters and paths for them. Filters of the
 * "description|pattern" form are rewritten as Qt name filters for the open dialog, while the save
 * dialog takes Qt filters as they are and derives its default extension from the selected one.
 * Both answer nullopt for a cancel or an empty selection.
 */
#include "app/qt/qt_file_dialog.h"

#include <QFile>
#include <QFileDialog>

namespace tavrine {

namespace {

// "Data" with "*.a;*.b" becomes "Data (*.a *.b)", as Qt separates patterns by spaces; a
// description that already ends in "(*.a *.b)" is returned unchanged.
QString NameFilter(const QString& description, const QString& pattern) {
  QString patterns = pattern;
  patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
  const QString bracketed = QStringLiteral("(") + patterns + QStringLiteral(")");
  if (description.endsWith(bracketed)) return description;
  return description + QStringLiteral(" ") + bracketed;
}

}  // namespace

QStringList QtFileDialog::NameFilters(const QString& filter) {
  // The list ends at the first empty description (the "||" at its end).
  const QStringList parts = filter.split(QLatin1Char('|'));
  QStringList filters;
  // Steps over pairs; a last description without a pattern has no partner at i + 1 and is dropped.
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    if (parts[i].isEmpty()) break;
    filters.append(NameFilter(parts[i], parts[i + 1]));
  }
  return filters;
}

std::string QtFileDialog::PathBytes(const QString& path) {
  return QFile::encodeName(path).toStdString();
}

QString QtFileDialog::PathOfBytes(const std::string& bytes) {
  return QFile::decodeName(QByteArray::fromStdString(bytes));
}

std::optional<QString> QtFileDialog::ChooseOpenFile(QWidget* parent, const QString& filter,
                                                    const QString& initialDirectory) {
  QFileDialog dialog(parent);
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setNameFilters(NameFilters(filter));
  if (!initialDirectory.isEmpty()) dialog.setDirectory(initialDirectory);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  const QStringList chosen = dialog.selectedFiles();
  if (chosen.isEmpty()) return std::nullopt;
  return chosen.front();
}

std::optional<QString> QtFileDialog::ChooseSaveFile(QWidget* parent, const QStringList& nameFilters,
                                                    const QString& suggestedPath) {
  QFileDialog dialog(parent);
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setNameFilters(nameFilters);
  // For "Data (*.sql)" the text after the last "*." is "sql)", and chopped(1) takes off the
  // bracket. A filter without "*." leaves the suffix as it was.
  const auto useSuffixOf = [&dialog](const QString& nameFilter) {
    const qsizetype dot = nameFilter.lastIndexOf(QStringLiteral("*."));
    if (dot >= 0) dialog.setDefaultSuffix(nameFilter.mid(dot + 2).chopped(1));
  };
  // filterSelected comes only when the operator picks a filter, so the first one is applied by
  // hand.
  if (!nameFilters.isEmpty()) useSuffixOf(nameFilters.front());
  QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, useSuffixOf);
  if (!suggestedPath.isEmpty()) dialog.selectFile(suggestedPath);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  const QStringList chosen = dialog.selectedFiles();
  if (chosen.isEmpty()) return std::nullopt;
  return chosen.front();
}

}  // namespace tavrine
