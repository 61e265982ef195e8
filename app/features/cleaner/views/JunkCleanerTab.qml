import QtQuick
import ZmKit
import App

// The junk tab: the clean banner, the view the scan and clean states call for, and the
// action bar below the results.
Item {
    id: root
    objectName: "cleaner.junk"
    readonly property JunkTabModel tab: Cleaner.junkTab
    readonly property var views: ({
        summary: summaryView, summaryCard: summaryCard, cleaning: cleaningView,
        scanning: scanningView, idle: idleView, results: resultsLayout
    })

    // After a smart scan found junk, a tab without results scans once by itself.
    Component.onCompleted: Cleaner.autoScanAfterSmartScan()

    JunkCleanBanner {
        id: banner
        x: 24
        width: parent.width - 48
        visible: root.tab.showBanner
        height: visible ? implicitHeight : 0
        tone: root.tab.bannerTone
        message: root.tab.bannerText
        closeTooltip: root.tab.bannerCloseText
        onDismissed: root.tab.dismissBanner()
    }
    Loader {
        id: content
        objectName: "cleaner.junk.content"
        anchors.top: banner.bottom
        anchors.topMargin: banner.visible ? 12 : 0
        anchors.bottom: actionBar.visible ? actionBar.top : parent.bottom
        anchors.bottomMargin: actionBar.visible ? 12 : 16
        x: 24
        width: parent.width - 48
        sourceComponent: root.views[root.tab.contentView]
    }
    JunkActionBar {
        id: actionBar
        x: 24
        width: parent.width - 48
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 16
        visible: root.tab.showActionBar
        tab: root.tab
        onCleanRequested: if (Cleaner.prepareClean()) confirm.open()
    }
    JunkCleanConfirmDialog {
        id: confirm
        onFinished: (result) => { if (result === true) Cleaner.confirmClean() }
    }

    Component { id: summaryView; JunkSummaryView { onDone: root.tab.summaryDone() } }
    Component {
        id: summaryCard
        Item {
            CleanSummaryCard {
                width: Math.min(420, parent.width)
                anchors.centerIn: parent
                onDone: root.tab.summaryCardDone()
            }
        }
    }
    Component { id: cleaningView; JunkCleaningView {} }
    Component { id: scanningView; JunkScanningView {} }
    Component { id: idleView; JunkIdleView {} }
    Component { id: resultsLayout; JunkResultsLayout {} }
}
