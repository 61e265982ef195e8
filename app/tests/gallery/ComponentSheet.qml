import QtQuick
import QtQuick.Controls
import ZmKit
import App

// Every shared component once, on the page colour of the theme it is given.
Rectangle {
    id: sheet
    property string section: "cleaner"
    width: 1280
    height: 1260
    color: Zm.theme.baseColor


    SectionBackground {
        anchors.fill: parent
        section: sheet.section
    }

    Column {
        x: 24; y: 16
        width: 600
        spacing: 14
        AppPageHeader {
            width: parent.width
            title: "System Cleaner"
            subtitle: "Caches, logs and leftovers"
            actions: [ TarvoButton { text: "Scan again"; kind: "secondary"; icon: ZmGlyph.Search }, TarvoButton { text: "Clean 1.2 GB"; destructive: true; icon: ZmGlyph.Trash2 } ]
        }
        SectionTabBar {
            width: parent.width
            tabs: [ { icon: ZmGlyph.Search, label: "Scan", key: "scan" }, { icon: ZmGlyph.FileText, label: "Files", key: "files", trailing: "42%" },
                    { icon: ZmGlyph.Package, label: "Apps", key: "apps" }, { icon: ZmGlyph.Zap, label: "Maintenance", key: "maint" } ]
        }
        Row {
            spacing: 10
            TarvoButton { text: "Filled" }
            TarvoButton { text: "Secondary"; kind: "secondary" }
            TarvoButton { text: "Text button"; kind: "text" }
            TarvoButton { text: "Disabled"; enabled: false }
            TarvoIconButton { icon: ZmGlyph.Copy; tooltip: "Copy" }
            TarvoSwitch { value: true }
            TarvoSwitch { value: false }
            TarvoDropdown { width: 140; value: "system"; items: [ { value: "system", label: "As the system" }, { value: "on", label: "On" } ] }
        }
        Row {
            spacing: 12
            Repeater {
                model: [ { k: "quick", l: "Quick", g: ZmGlyph.Zap }, { k: "standard", l: "Standard", g: ZmGlyph.Check }, { k: "deep", l: "Deep", g: ZmGlyph.Search } ]
                delegate: TarvoChoice {
                    required property var modelData
                    width: 190; height: 74
                    selected: modelData.k === "standard"
                    tappable: modelData.k !== "deep"
                    Column {
                        spacing: 4
                        ZmIcon { glyph: modelData.g; size: 16 }
                        ZmLabel { text: modelData.l; textStyle: Zm.theme.titleSmall }
                    }
                }
            }
        }
        Row {
            spacing: 12
            AppCard { width: 190; height: 70; ZmLabel { text: "Standard card"; textStyle: Zm.theme.bodyMedium } }
            AppCard { width: 190; height: 70; selected: true; clickable: true; ZmLabel { text: "Selected card"; textStyle: Zm.theme.bodyMedium } }
            AppCard { width: 190; height: 70; emphasis: "quiet"; ZmLabel { text: "Quiet card"; textStyle: Zm.theme.bodyMedium } }
        }
        AppAlert { width: parent.width; tone: "warning"; title: "Mail is open"; message: "Close the mail application before cleaning its caches."; actions: [ TarvoButton { kind: "text"; text: "Retry" } ] }
        AppAlert { width: parent.width; tone: "error"; message: "3 files could not be deleted" }
        Row {
            spacing: 8
            AppBadge { label: "neutral" }
            AppBadge { label: "info"; tone: "info" }
            AppBadge { label: "ok"; tone: "success" }
            AppBadge { label: "warning"; tone: "warning" }
            AppBadge { label: "error"; tone: "error" }
            StatusGlyph { glyphState: "good"; anchors.verticalCenter: parent.verticalCenter }
            StatusGlyph { glyphState: "warning"; anchors.verticalCenter: parent.verticalCenter }
            StatusGlyph { glyphState: "critical"; anchors.verticalCenter: parent.verticalCenter }
            StatusGlyph { glyphState: "idle"; anchors.verticalCenter: parent.verticalCenter }
            StatusValue { text: "12 ms loss"; statusColor: Zm.theme.statusCritical }
        }
        AppStatRow {
            width: parent.width
            stats: [ { label: "Files", value: "12,408" }, { label: "Size", value: "3.2 GB", color: Zm.theme.statusWarningColor },
                     { label: "Health", value: "Good", color: Zm.theme.statusGood, icon: ZmGlyph.CheckCircle2 } ]
        }
        AppSection {
            width: parent.width
            title: "Progress"
            Column {
                width: parent.width
                spacing: 10
                TarvoProgressBar { width: parent.width; value: 0.62 }
                TarvoTape { width: parent.width; value: 0.5 }
                TarvoScanRail {
                    width: parent.width
                    phases: [ { label: "Caches", state: "done", progress: 1, clock: "0:12", caption: "412 read" },
                              { label: "Logs", state: "running", progress: 0.4, caption: "~/.cache/thumbnails" },
                              { label: "Downloads", state: "waiting", progress: 0 } ]
                }
            }
        }
        TarvoTimeline {
            width: parent.width
            windowStart: new Date(2024, 5, 1)
            windowEnd: new Date(2024, 5, 22)
            now: new Date(2024, 5, 15)
            nowLabel: "NOW"
            events: [ { at: new Date(2024, 5, 3), kind: "clean", description: "Cleaned", figure: "1.2 GB" },
                      { at: new Date(2024, 5, 9), kind: "scan", description: "Scanned" },
                      { at: new Date(2024, 5, 18), kind: "planned", description: "Next scan" } ]
        }
        LargeListWarning { width: parent.width; count: 1001 }
        AppSection {
            width: parent.width
            title: "Controls"
            Column {
                width: parent.width
                spacing: 12
                Row {
                    spacing: 12
                    TarvoTextField { width: 220; placeholderText: "192.168.1.0/24" }
                    TarvoTextField { width: 160; text: "10.0.0"; errorText: "Not an address range" }
                    TarvoTextField { width: 160; text: "Read only"; enabled: false }
                }
                Item { width: 1; height: 6 }
                Row {
                    spacing: 16
                    TarvoSlider { width: 200; from: 1; to: 30; stepSize: 1; value: 5; anchors.verticalCenter: parent.verticalCenter }
                    TarvoSlider { width: 120; value: 0.6; enabled: false; anchors.verticalCenter: parent.verticalCenter }
                    TarvoSegmentedControl {
                        value: 1
                        segments: [ { value: 0, label: "Quick", icon: ZmGlyph.Zap }, { value: 1, label: "Standard", icon: ZmGlyph.Check },
                                    { value: 2, label: "Deep", icon: ZmGlyph.Search, enabled: false } ]
                    }
                }
                Row {
                    spacing: 16
                    TarvoCheckbox { checked: true; label: "Move to Trash" }
                    TarvoCheckbox { partial: true; label: "Logs" }
                    TarvoCheckbox { label: "Caches" }
                    TarvoCheckbox { checked: true; enabled: false; label: "Locked" }
                    TarvoRadio { selected: true; label: "Dark" }
                    TarvoRadio { label: "Light" }
                    TarvoRadio { enabled: false; label: "System" }
                }
                Row {
                    spacing: 8
                    TarvoChip { label: "All" ; selected: true }
                    TarvoChip { label: "Size"; icon: ZmGlyph.ChevronDown }
                    TarvoChip { label: "Age" }
                    TarvoChip { label: "Disabled (0)"; enabled: false }
                    TarvoProgressBar { width: 120; anchors.verticalCenter: parent.verticalCenter; value: 0.3 }
                }
            }
        }
    }

    Column {
        x: 660; y: 16
        width: 596
        spacing: 14
        Row {
            spacing: 16
            ProgressRing { size: 112; progress: 0.72; label: "72%"; subLabel: "CPU %" }
            ProgressRing { size: 96; progress: 0.3; label: "1.2 GB" }
            TarvoCountUp { value: 42.5; format: function(v) { return v.toFixed(1) }; textStyle: Zm.theme.displayLarge }
        }
        TarvoCard {
            width: parent.width
            title: "Now reading"
            trailing: ZmLabel { text: "1,204 read"; textStyle: Zm.theme.labelMedium }
            ZmLabel { text: "~/.cache/mozilla/firefox"; textStyle: Zm.theme.bodySmall }
        }
        Row {
            spacing: 8
            Column {
                width: 220
                TarvoNavRow { width: 220; icon: ZmGlyph.Zap; label: "Cleaner"; selected: true; markerColor: Zm.theme.primaryColor }
                TarvoNavRow { width: 220; icon: ZmGlyph.Package; label: "Applications" }
                TarvoNavRow { width: 36; icon: ZmGlyph.Search; label: "Search"; expanded: false }
            }
            SelectedRowBar {
                selected: true
                width: 200; height: 36
                Rectangle { anchors.fill: parent; color: Zm.theme.selectedWash; ZmLabel { x: 10; anchors.verticalCenter: parent.verticalCenter; text: "Selected row"; textStyle: Zm.theme.bodyMedium } }
            }
        }
        NothingFoundCard { width: parent.width; height: 170; icon: ZmGlyph.CheckCircle2; title: "Nothing found"; message: "No junk in the places Tarvo looked." }
        TarvoEmptyState { width: parent.width; height: 180; error: true; title: "Scan failed"; message: "The folder could not be read."; actions: [ TarvoButton { text: "Try again" } ] }
        TarvoSkeleton { width: parent.width; delay: 0 }
        Item {
            width: parent.width
            height: 200
            ZmDialog {
                width: 420; height: 190
                initialWidth: 420; initialHeight: 190
                minWidth: 300; minHeight: 150
                icon: ZmGlyph.Info
                title: "Release details"
                resizable: true
                actions: [ TarvoButton { text: "Later"; kind: "secondary" }, TarvoButton { text: "Download" } ]
                ZmLabel { x: 16; y: 12; text: "Version 1.1.0 is ready."; textStyle: Zm.theme.bodyMedium }
            }
        }
        ZelmorFamilyPromoButton { width: parent.width; labels: ({ promoTitle: "Discover the Zelmor family", promoSubtitle: "More tools from the same makers" }) }
        Item {
            width: parent.width
            height: 230
            ZmNotificationToast {
                width: 400
                notification: NotificationHub.postText("Scan complete: 1.2 GB junk found in 412 files", 1, "Open the results to review.")
            }
        }
    }
}
