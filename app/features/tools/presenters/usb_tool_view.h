#pragma once

#include <QtQml/qqmlregistration.h>

#include <QList>
#include <QSet>
#include <QString>

#include "features/tools/models/usb_device.h"

namespace zt::app::tools {

// One label and value line of a device's details.
struct UsbDetailView {
  Q_GADGET
  QML_VALUE_TYPE(usbDetailView)
  Q_PROPERTY(QString label MEMBER label)
  Q_PROPERTY(QString value MEMBER value)

 public:
  QString label;
  QString value;
  bool operator==(const UsbDetailView&) const = default;
};

// One shown node of the tree, flattened in display order. `key` is its path of positions
// ("0/2/1"), by which the rows remember whether they are collapsed or show their details.
struct UsbRowView {
  Q_GADGET
  QML_VALUE_TYPE(usbRowView)
  Q_PROPERTY(QString key MEMBER key)
  Q_PROPERTY(int depth MEMBER depth)
  Q_PROPERTY(QString name MEMBER name)
  Q_PROPERTY(QString manufacturer MEMBER manufacturer)
  Q_PROPERTY(QString speed MEMBER speed)
  Q_PROPERTY(QString power MEMBER power)
  Q_PROPERTY(bool hasChildren MEMBER hasChildren)
  Q_PROPERTY(bool expanded MEMBER expanded)
  Q_PROPERTY(bool hasDetails MEMBER hasDetails)
  Q_PROPERTY(bool detailsOpen MEMBER detailsOpen)
  Q_PROPERTY(QList<zt::app::tools::UsbDetailView> details MEMBER details)

 public:
  QString key;
  int depth = 0;
  QString name;
  QString manufacturer;
  QString speed;
  QString power;
  bool hasChildren = false;
  bool expanded = true;
  bool hasDetails = false;
  bool detailsOpen = false;
  QList<UsbDetailView> details;
  bool operator==(const UsbRowView&) const = default;
};

// The USB inspector as it stands: the toolbar, which body shows ("loading", "error",
// "empty" or "list") and the rows.
struct UsbToolView {
  Q_GADGET
  QML_VALUE_TYPE(usbToolView)
  Q_PROPERTY(QString searchHint MEMBER searchHint)
  Q_PROPERTY(QString count MEMBER count)
  Q_PROPERTY(QString refreshTip MEMBER refreshTip)
  Q_PROPERTY(bool loading MEMBER loading)
  Q_PROPERTY(QString body MEMBER body)
  Q_PROPERTY(QString scanning MEMBER scanning)
  Q_PROPERTY(QString errorText MEMBER errorText)
  Q_PROPERTY(QString retryLabel MEMBER retryLabel)
  Q_PROPERTY(QString emptyText MEMBER emptyText)
  Q_PROPERTY(QString detailsTip MEMBER detailsTip)
  Q_PROPERTY(QString copyTip MEMBER copyTip)
  Q_PROPERTY(QList<zt::app::tools::UsbRowView> rows MEMBER rows)

 public:
  QString searchHint;
  QString count;
  QString refreshTip;
  bool loading = false;
  QString body;
  QString scanning;
  QString errorText;
  QString retryLabel;
  QString emptyText;
  QString detailsTip;
  QString copyTip;
  QList<UsbRowView> rows;
  bool operator==(const UsbToolView&) const = default;
};

// The rows' own flags: the keys of collapsed rows and of rows with their details open.
struct UsbRowFlags {
  QSet<QString> collapsed;
  QSet<QString> detailsOpen;
};

UsbToolView usbToolView(const UsbState& state, const UsbRowFlags& flags,
                        const AppLocalizations& l10n, const QString& copyTip);

}  // namespace zt::app::tools
