#pragma once

#include <QtQml/qqmlregistration.h>

#include <QList>
#include <QString>

#include "features/security/state/privacy_notifier.h"

namespace zt::app {
class AppLocalizations;
// Declared without its values, which moc cannot read (it predefines `linux`).
enum class TarvoPlatform;
}  // namespace zt::app

namespace zt::app::security {

// One application entry of a privacy service.
struct PrivacyAppRowView {
  Q_GADGET
  QML_VALUE_TYPE(privacyAppRowView)
  Q_PROPERTY(QString name MEMBER name)
  Q_PROPERTY(QString identifier MEMBER identifier)
  Q_PROPERTY(bool allowed MEMBER allowed)
  Q_PROPERTY(QString badge MEMBER badge)

 public:
  QString name;
  QString identifier;
  bool allowed = false;
  QString badge;
  bool operator==(const PrivacyAppRowView&) const = default;
};

// One privacy service and the applications it lists.
struct PrivacyCardView {
  Q_GADGET
  QML_VALUE_TYPE(privacyCardView)
  Q_PROPERTY(QString name MEMBER name)
  Q_PROPERTY(int icon MEMBER icon)
  Q_PROPERTY(QString summary MEMBER summary)
  Q_PROPERTY(QString count MEMBER count)
  Q_PROPERTY(bool expandable MEMBER expandable)
  Q_PROPERTY(QList<zt::app::security::PrivacyAppRowView> apps MEMBER apps)

 public:
  QString name;
  int icon = 0;
  QString summary;
  QString count;
  bool expandable = false;
  QList<PrivacyAppRowView> apps;
  bool operator==(const PrivacyCardView&) const = default;
};

// The Privacy tab: "linux" (the explanation), "loading", "error", "list" or "empty".
struct PrivacyTabView {
  Q_GADGET
  QML_VALUE_TYPE(privacyTabView)
  Q_PROPERTY(QString mode MEMBER mode)
  Q_PROPERTY(QString title MEMBER title)
  Q_PROPERTY(QString message MEMBER message)
  Q_PROPERTY(QString hint MEMBER hint)
  Q_PROPERTY(QString actionLabel MEMBER actionLabel)
  Q_PROPERTY(QString countText MEMBER countText)
  Q_PROPERTY(QString refreshLabel MEMBER refreshLabel)
  Q_PROPERTY(QList<zt::app::security::PrivacyCardView> cards MEMBER cards)

 public:
  QString mode;
  QString title;
  QString message;
  QString hint;
  QString actionLabel;
  QString countText;
  QString refreshLabel;
  QList<PrivacyCardView> cards;
};

PrivacyTabView privacyTabView(const PrivacyState& state, TarvoPlatform platform,
                              const AppLocalizations& l);

}  // namespace zt::app::security
