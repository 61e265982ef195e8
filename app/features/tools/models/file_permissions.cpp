#include "features/tools/models/file_permissions.h"

namespace zt::app::tools {

StatFormat macStatFormat() {
  return {{QStringLiteral("-f"), QStringLiteral("%p %Su %Sg %z %m")}, 8};
}

StatFormat linuxStatFormat() {
  return {{QStringLiteral("-c"), QStringLiteral("%f %U %G %s %Y")}, 16};
}

std::variant<FilePermInfo, PermissionsError> parseStatOutput(const QString& path,
                                                             const QString& output, int modeBase) {
  const QString trimmed = output.trimmed();
  const QStringList parts = trimmed.split(QLatin1Char(' '));
  if (parts.size() < 5) return PermissionsError{PermissionsErrorCode::unexpectedOutput, trimmed};
  bool ok = false;
  const int raw = parts.at(0).toInt(&ok, modeBase);
  if (!ok) return PermissionsError{PermissionsErrorCode::unparsableMode, parts.at(0)};
  FilePermInfo info;
  info.path = path;
  const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
  info.name = slash < 0 ? path : path.mid(slash + 1);
  info.isDirectory = (raw & kDirectoryBit) != 0;
  info.mode = raw & kPermissionBits;
  info.owner = parts.at(1);
  info.group = parts.at(2);
  info.size = parts.at(3).toLongLong();
  info.modified = QDateTime::fromSecsSinceEpoch(parts.at(4).toLongLong());
  return info;
}

QString modeToSymbolic(int mode) {
  static const char kLetters[] = "rwx";
  QString text;
  for (int shift = 6; shift >= 0; shift -= 3) {
    for (int bit = 0; bit < 3; ++bit) {
      const bool set = (mode >> shift) & (04 >> bit);
      text += set ? QLatin1Char(kLetters[bit]) : QLatin1Char('-');
    }
  }
  const auto special = [&](int flag, int position, char lower, char upper) {
    if (!(mode & flag)) return;
    text[position] =
        text.at(position) == QLatin1Char('x') ? QLatin1Char(lower) : QLatin1Char(upper);
  };
  special(04000, 2, 's', 'S');
  special(02000, 5, 's', 'S');
  special(01000, 8, 't', 'T');
  return text;
}

QString modeText(int mode) { return QString::number(mode, 8); }

QString paddedModeText(int mode) { return QStringLiteral("%1").arg(mode, 3, 8, QLatin1Char('0')); }

std::optional<int> parseTypedMode(const QString& text) {
  bool ok = false;
  const int mode = text.toInt(&ok, 8);
  if (!ok || mode < 0 || mode > 0777) return std::nullopt;
  return mode;
}

}  // namespace zt::app::tools
