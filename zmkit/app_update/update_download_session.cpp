#include "app_update/update_download_session.h"

#include <QDebug>

#include "app_update/app_update_controller.h"
#include "app_update/update_screen_texts.h"

namespace zt::kit {
namespace {

QString rowDetail(const DownloadInfo& info, const UpdateLabels& labels) {
  QStringList parts{info.filename, labels.fileSize(info.fileSize)};
  if (info.architecture && *info.architecture != QLatin1String("universal")) {
    parts << *info.architecture;
  }
  return parts.join(QStringLiteral(" · "));
}

}  // namespace

void UpdateFormatModel::setRows(QList<Row> rows) {
  beginResetModel();
  rows_ = std::move(rows);
  endResetModel();
}

void UpdateFormatModel::select(const std::optional<QString>& key) {
  for (qsizetype i = 0; i < rows_.size(); ++i) {
    const bool selected = key && rows_[i].key == *key;
    if (rows_[i].selected == selected) continue;
    rows_[i].selected = selected;
    const QModelIndex at = index(static_cast<int>(i));
    emit dataChanged(at, at, {SelectedRole});
  }
}

int UpdateFormatModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

QVariant UpdateFormatModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rows_.size()) return {};
  const Row& row = rows_[index.row()];
  switch (role) {
    case KeyRole:
      return row.key;
    case IconRole:
      return row.icon;
    case LabelRole:
      return row.label;
    case DetailRole:
      return row.detail;
    case SelectedRole:
      return row.selected;
    default:
      return {};
  }
}

QHash<int, QByteArray> UpdateFormatModel::roleNames() const {
  return {{KeyRole, "key"},
          {IconRole, "icon"},
          {LabelRole, "label"},
          {DetailRole, "detail"},
          {SelectedRole, "selected"}};
}

UpdateDownloadSession::UpdateDownloadSession(AppUpdateController& controller, UpdateLabels labels,
                                             FolderPicker picker, QObject* parent)
    : QObject(parent),
      controller_(&controller),
      labels_(std::move(labels)),
      picker_(std::move(picker)),
      managed_(controller.state().updatesManagedBySystem) {
  const auto& release = controller.state().availableUpdate;
  dialogTitle_ = managed_ ? labels_.checkForUpdates
                          : labels_.downloadDialogTitle(release ? release->version : QString());
}

QString UpdateDownloadSession::managedTitle() const { return managedBySystemTitle(); }

QString UpdateDownloadSession::managedMessage() const { return managedBySystemMessage(); }

void UpdateDownloadSession::load() {
  if (managed_ || !controller_) return;
  loading_ = true;
  emit changed();
  try {
    choice_ = controller_->downloadChoice();
  } catch (const std::exception& error) {
    loadError_ =
        updateFailureText(AppUpdateException::foreign(QString::fromUtf8(error.what())), labels_);
  }
  QList<UpdateFormatModel::Row> rows;
  for (const DownloadInfo& info : choice_.downloads) {
    rows.append({info.platform, updateFormatIcon(info.platform),
                 updateFormatLabel(info.platform, labels_), rowDetail(info, labels_), false});
  }
  formats_.setRows(rows);
  selected_ = choice_.defaultKey;
  formats_.select(selected_);
  folder_ = choice_.folder;
  loading_ = false;
  emit changed();
}

bool UpdateDownloadSession::canDownload() const {
  return !loading_ && !loadError_ && selected_.has_value() && !starting_;
}

void UpdateDownloadSession::select(const QString& key) {
  const bool offered = std::any_of(choice_.downloads.begin(), choice_.downloads.end(),
                                   [&](const DownloadInfo& info) { return info.platform == key; });
  if (!offered) return;
  selected_ = key;
  formats_.select(selected_);
  emit changed();
}

void UpdateDownloadSession::chooseFolder() {
  if (!picker_) {
    takeFolder({std::nullopt, QStringLiteral("no folder chooser")});
    return;
  }
  QPointer<UpdateDownloadSession> self(this);
  picker_(labels_.chooseFolder, folder_, [self](FolderPick pick) {
    if (self) self->takeFolder(pick);
  });
}

void UpdateDownloadSession::takeFolder(const FolderPick& pick) {
  if (pick.failure) {
    qDebug().noquote() << "[UpdateDownloadDialog] folder picker failed:" << *pick.failure;
    pickerUnavailable_ = true;
  } else if (pick.path && !pick.path->isEmpty()) {
    folder_ = *pick.path;
    folderError_.clear();
    pickerUnavailable_ = false;
  } else {
    pickerUnavailable_ = false;
  }
  emit changed();
}

bool UpdateDownloadSession::startDownload() {
  if (!canDownload() || !controller_) return false;
  const auto chosen =
      std::find_if(choice_.downloads.begin(), choice_.downloads.end(),
                   [&](const DownloadInfo& info) { return info.platform == *selected_; });
  if (chosen == choice_.downloads.end()) return false;
  starting_ = true;
  emit changed();
  if (!controller_->folderIsWritable(folder_)) {
    starting_ = false;
    folderError_ = labels_.folderNotWritable(folder_);
    emit changed();
    return false;
  }
  controller_->download(*chosen, folder_);
  return true;
}

}  // namespace zt::kit
