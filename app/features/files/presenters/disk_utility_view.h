#pragma once

#include <QtQml/qqmlregistration.h>

#include <QList>
#include <QString>

#include "features/files/state/disk_utility_state.h"

namespace zt::app {
class AppLocalizations;
}

namespace zt::app::files {

// One row of the volume tree: a disk heading or one of its listed volumes.
struct VolumeTreeRow {
  Q_GADGET
  QML_VALUE_TYPE(volumeTreeRow)
  Q_PROPERTY(bool isDisk MEMBER isDisk)
  Q_PROPERTY(int icon MEMBER icon)
  Q_PROPERTY(QString title MEMBER title)
  Q_PROPERTY(QString detail MEMBER detail)
  Q_PROPERTY(QString deviceNode MEMBER deviceNode)
  Q_PROPERTY(bool selected MEMBER selected)
  Q_PROPERTY(bool systemRole MEMBER systemRole)
  Q_PROPERTY(QString hint MEMBER hint)

 public:
  bool isDisk = false;
  int icon = 0;
  QString title, detail, deviceNode;
  bool selected = false, systemRole = false;
  QString hint;
  bool operator==(const VolumeTreeRow&) const = default;
};

// A label and its value in the detail panel.
struct VolumeDetailRow {
  Q_GADGET
  QML_VALUE_TYPE(volumeDetailRow)
  Q_PROPERTY(QString label MEMBER label)
  Q_PROPERTY(QString value MEMBER value)

 public:
  QString label, value;
  bool operator==(const VolumeDetailRow&) const = default;
};

// One level of the wipe dialog.
struct WipeLevelChoice {
  Q_GADGET
  QML_VALUE_TYPE(wipeLevelChoice)
  Q_PROPERTY(QString label MEMBER label)
  Q_PROPERTY(QString description MEMBER description)

 public:
  QString label, description;
  bool operator==(const WipeLevelChoice&) const = default;
};

// The disk utility tab as the state stands and whether system volumes are listed.
struct DiskUtilityView {
  Q_GADGET
  QML_VALUE_TYPE(diskUtilityView)
  Q_PROPERTY(bool loadingOnly MEMBER loadingOnly)
  Q_PROPERTY(bool refreshing MEMBER refreshing)
  Q_PROPERTY(QString loadingText MEMBER loadingText)
  Q_PROPERTY(QString title MEMBER title)
  Q_PROPERTY(bool showToggle MEMBER showToggle)
  Q_PROPERTY(QString toggleLabel MEMBER toggleLabel)
  Q_PROPERTY(QString refreshLabel MEMBER refreshLabel)
  Q_PROPERTY(QList<zt::app::files::VolumeTreeRow> rows MEMBER rows)
  Q_PROPERTY(QString noVolumes MEMBER noVolumes)
  Q_PROPERTY(bool showNoVolumes MEMBER showNoVolumes)
  Q_PROPERTY(bool hasSelection MEMBER hasSelection)
  Q_PROPERTY(QString selectHint MEMBER selectHint)
  Q_PROPERTY(QString volumeTitle MEMBER volumeTitle)
  Q_PROPERTY(QList<zt::app::files::VolumeDetailRow> details MEMBER details)
  Q_PROPERTY(bool showUsage MEMBER showUsage)
  Q_PROPERTY(double usedFraction MEMBER usedFraction)
  Q_PROPERTY(QString usedText MEMBER usedText)
  Q_PROPERTY(QString freeText MEMBER freeText)
  Q_PROPERTY(QString percentText MEMBER percentText)
  Q_PROPERTY(int usageLevel MEMBER usageLevel)
  Q_PROPERTY(QString usageUnknownText MEMBER usageUnknownText)
  Q_PROPERTY(bool showUnmount MEMBER showUnmount)
  Q_PROPERTY(bool showMount MEMBER showMount)
  Q_PROPERTY(bool showEject MEMBER showEject)
  Q_PROPERTY(QString mountLabel MEMBER mountLabel)
  Q_PROPERTY(QString unmountLabel MEMBER unmountLabel)
  Q_PROPERTY(QString ejectLabel MEMBER ejectLabel)
  Q_PROPERTY(bool showError MEMBER showError)
  Q_PROPERTY(QString errorText MEMBER errorText)
  // A listing that failed: told beside the disk list, whatever is selected.
  Q_PROPERTY(bool showListError MEMBER showListError)
  Q_PROPERTY(QString listErrorText MEMBER listErrorText)
  // A volume action under way: its buttons are off and the waiting text shows.
  Q_PROPERTY(bool actionRunning MEMBER actionRunning)
  Q_PROPERTY(QString actionRunningText MEMBER actionRunningText)
  Q_PROPERTY(bool showNotice MEMBER showNotice)
  Q_PROPERTY(QString noticeText MEMBER noticeText)
  Q_PROPERTY(QString closeLabel MEMBER closeLabel)
  Q_PROPERTY(bool showBenchmark MEMBER showBenchmark)
  Q_PROPERTY(QString benchTitle MEMBER benchTitle)
  Q_PROPERTY(QString benchDescription MEMBER benchDescription)
  Q_PROPERTY(QString benchStartLabel MEMBER benchStartLabel)
  Q_PROPERTY(bool benchRunning MEMBER benchRunning)
  Q_PROPERTY(QString benchRunningText MEMBER benchRunningText)
  Q_PROPERTY(bool benchHasResult MEMBER benchHasResult)
  Q_PROPERTY(QList<zt::app::files::VolumeDetailRow> benchRows MEMBER benchRows)
  Q_PROPERTY(QString benchRunAgainLabel MEMBER benchRunAgainLabel)
  Q_PROPERTY(QString benchErrorText MEMBER benchErrorText)
  Q_PROPERTY(QString benchCachedNote MEMBER benchCachedNote)
  Q_PROPERTY(bool showWipe MEMBER showWipe)
  Q_PROPERTY(bool wipeAvailable MEMBER wipeAvailable)
  Q_PROPERTY(QString wipeUnavailableText MEMBER wipeUnavailableText)
  Q_PROPERTY(QString wipeTitle MEMBER wipeTitle)
  Q_PROPERTY(QString wipeDescription MEMBER wipeDescription)
  Q_PROPERTY(QString wipeNote MEMBER wipeNote)
  Q_PROPERTY(bool wiping MEMBER wiping)
  Q_PROPERTY(QString wipingText MEMBER wipingText)
  Q_PROPERTY(bool wipeDone MEMBER wipeDone)
  Q_PROPERTY(QString wipeDoneText MEMBER wipeDoneText)
  Q_PROPERTY(QString okLabel MEMBER okLabel)
  Q_PROPERTY(QString wipeErrorText MEMBER wipeErrorText)
  Q_PROPERTY(QString wipeDialogText MEMBER wipeDialogText)
  Q_PROPERTY(QList<zt::app::files::WipeLevelChoice> wipeLevels MEMBER wipeLevels)
  Q_PROPERTY(QString wipeStartLabel MEMBER wipeStartLabel)
  Q_PROPERTY(QString cancelLabel MEMBER cancelLabel)

 public:
  bool loadingOnly = false;
  // A new listing is on its way while the last one shows.
  bool refreshing = false;
  QString loadingText;
  QString title;
  bool showToggle = false;
  QString toggleLabel, refreshLabel;
  QList<VolumeTreeRow> rows;
  QString noVolumes;
  // Nothing to list, and the listing did not fail: a failed one is no empty machine.
  bool showNoVolumes = false;
  bool hasSelection = false;
  QString selectHint, volumeTitle;
  QList<VolumeDetailRow> details;
  bool showUsage = false;
  double usedFraction = 0;
  QString usedText, freeText, percentText;
  int usageLevel = 0;  // 0 plain, 1 above 70 %, 2 above 90 %
  // Said in place of the usage of a mounted volume whose figures the host could not read.
  QString usageUnknownText;
  bool showUnmount = false, showMount = false, showEject = false;
  QString mountLabel, unmountLabel, ejectLabel;
  // The last volume action's failure or success, shown with the volume it concerns (a list
  // failure with any); the success of an eject, which leaves nothing selected, beside the
  // hint to select a volume.
  bool showError = false;
  QString errorText;
  bool showListError = false;
  QString listErrorText;
  bool actionRunning = false;
  QString actionRunningText;
  bool showNotice = false;
  QString noticeText, closeLabel;
  // The speed test: its start view unless it runs or has figures.
  bool showBenchmark = false;
  QString benchTitle, benchDescription, benchStartLabel;
  bool benchRunning = false;
  QString benchRunningText;
  bool benchHasResult = false;
  QList<VolumeDetailRow> benchRows;  // the four rates, whole numbers with their units
  QString benchRunAgainLabel, benchErrorText;
  QString benchCachedNote;  // empty unless the rates went through the page cache
  bool showWipe = false;
  // Where the host has no free-space wipe, the card says so in place of offering one.
  bool wipeAvailable = true;
  QString wipeUnavailableText;
  QString wipeTitle, wipeDescription, wipeNote;
  bool wiping = false;
  QString wipingText;
  bool wipeDone = false;
  QString wipeDoneText, okLabel, wipeErrorText, wipeDialogText;
  QList<WipeLevelChoice> wipeLevels;
  QString wipeStartLabel, cancelLabel;
};

DiskUtilityView diskUtilityView(const DiskUtilityState& state, bool showSystemVolumes,
                                const AppLocalizations& l);

// The used share: 0 up to 70 %, 1 above 70 %, 2 above 90 %.
int usageLevelOf(double percent);

}  // namespace zt::app::files
