#pragma once

#include <QtQml/qqmlregistration.h>

#include <QAbstractListModel>
#include <QObject>
#include <QPointer>
#include <functional>
#include <optional>

#include "app_update/app_update_backend.h"
#include "app_update/update_labels.h"

namespace zt::kit {

class AppUpdateController;

// The formats offered in the download dialog, one row per installer.
class UpdateFormatModel : public QAbstractListModel {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Held by a download session")

 public:
  enum Role { KeyRole = Qt::UserRole + 1, IconRole, LabelRole, DetailRole, SelectedRole };
  struct Row {
    QString key;
    int icon = 0;
    QString label;
    QString detail;  // file name · size · processor
    bool selected = false;
  };

  using QAbstractListModel::QAbstractListModel;
  void setRows(QList<Row> rows);
  void select(const std::optional<QString>& key);
  const QList<Row>& rows() const { return rows_; }

  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QHash<int, QByteArray> roleNames() const override;

 private:
  QList<Row> rows_;
};

// What a folder chooser answered: a folder, nothing (cancelled), or why it could not open.
struct FolderPick {
  std::optional<QString> path;
  std::optional<QString> failure;
};
using FolderPicker = std::function<void(const QString& title, const QString& initialDirectory,
                                        std::function<void(FolderPick)> answer)>;

// One opening of the download dialog: the offered formats, the selected one, the folder and
// what went wrong with it. Lives as long as the dialog.
class UpdateDownloadSession : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Made by the update scope for each download dialog")
  // The copy's updates come from the system: the dialog shows only that notice.
  Q_PROPERTY(bool managed READ managed CONSTANT)
  Q_PROPERTY(QString managedTitle READ managedTitle CONSTANT)
  Q_PROPERTY(QString managedMessage READ managedMessage CONSTANT)
  Q_PROPERTY(QString dialogTitle READ dialogTitle CONSTANT)
  // Loading the choice, and its failure.
  Q_PROPERTY(bool loading READ loading NOTIFY changed)
  Q_PROPERTY(bool loadFailed READ loadFailed NOTIFY changed)
  Q_PROPERTY(QString loadErrorTitle READ loadErrorTitle CONSTANT)
  Q_PROPERTY(QString loadErrorText READ loadErrorText NOTIFY changed)
  Q_PROPERTY(zt::kit::UpdateFormatModel* formats READ formats CONSTANT)
  Q_PROPERTY(QString formatTitle READ formatTitle CONSTANT)
  Q_PROPERTY(QString saveInTitle READ saveInTitle CONSTANT)
  Q_PROPERTY(QString folder READ folder NOTIFY changed)
  Q_PROPERTY(QString chooseFolderText READ chooseFolderText CONSTANT)
  // "Cannot save in …" under the folder, empty when none.
  Q_PROPERTY(QString folderError READ folderError NOTIFY changed)
  // The picker failed: the file goes to the folder shown.
  Q_PROPERTY(bool pickerUnavailable READ pickerUnavailable NOTIFY changed)
  Q_PROPERTY(QString pickerUnavailableText READ pickerUnavailableText CONSTANT)
  Q_PROPERTY(QString cancelText READ cancelText CONSTANT)
  Q_PROPERTY(QString closeText READ closeText CONSTANT)
  Q_PROPERTY(QString downloadText READ downloadText CONSTANT)
  Q_PROPERTY(bool canDownload READ canDownload NOTIFY changed)

 public:
  UpdateDownloadSession(AppUpdateController& controller, UpdateLabels labels, FolderPicker picker,
                        QObject* parent = nullptr);

  bool managed() const { return managed_; }
  QString managedTitle() const;
  QString managedMessage() const;
  QString dialogTitle() const { return dialogTitle_; }
  bool loading() const { return loading_; }
  bool loadFailed() const { return loadError_.has_value(); }
  QString loadErrorTitle() const { return labels_.failedTitle; }
  QString loadErrorText() const { return loadError_.value_or(QString()); }
  UpdateFormatModel* formats() { return &formats_; }
  QString formatTitle() const { return labels_.formatSectionTitle; }
  QString saveInTitle() const { return labels_.saveInSectionTitle; }
  QString folder() const { return folder_; }
  QString chooseFolderText() const { return labels_.chooseFolder; }
  QString folderError() const { return folderError_; }
  bool pickerUnavailable() const { return pickerUnavailable_; }
  QString pickerUnavailableText() const { return labels_.folderPickerUnavailable; }
  QString cancelText() const { return labels_.cancel; }
  QString closeText() const { return labels_.close; }
  QString downloadText() const { return labels_.download; }
  bool canDownload() const;
  std::optional<QString> selectedKey() const { return selected_; }

  // Loads the formats and the folder (done on opening).
  Q_INVOKABLE void load();
  Q_INVOKABLE void select(const QString& key);
  Q_INVOKABLE void chooseFolder();
  // Starts the download when the folder takes it; true when the dialog may close.
  Q_INVOKABLE bool startDownload();

 signals:
  void changed();

 private:
  void takeFolder(const FolderPick& pick);

  QPointer<AppUpdateController> controller_;
  UpdateLabels labels_;
  FolderPicker picker_;
  bool managed_ = false;
  QString dialogTitle_;
  bool loading_ = false;
  std::optional<QString> loadError_;
  DownloadChoice choice_;
  UpdateFormatModel formats_;
  std::optional<QString> selected_;
  QString folder_;
  QString folderError_;
  bool pickerUnavailable_ = false;
  bool starting_ = false;
};

}  // namespace zt::kit
