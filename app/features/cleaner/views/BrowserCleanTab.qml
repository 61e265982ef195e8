import QtQuick
import QtQuick.Controls
import ZmKit
import App

// The browsers tab: the header with the scan, the outcome of the last clean, the browser
// cards and, while anything is selected, the footer with the clean button. Its first frame
// scans once when nothing was scanned yet.
Item {
    id: root
    objectName: "cleaner.browsers"
    readonly property browsersTabView view: Cleaner.browsers.view
    readonly property var s: Zm.theme.surfaces

    Component.onCompleted: Qt.callLater(() => Cleaner.browsers.opened())

    Column {
        id: top
        x: 24
        width: parent.width - 48
        spacing: 12
        TabSummaryHeader {
            id: header
            key: "cleaner.browsers"
            width: parent.width
            icon: ZmGlyph.Globe
            title: root.view.title
            showSummary: root.view.hasData
            summary: root.view.summary
            note: root.view.note
            TarvoButton {
                objectName: "cleaner.browsers.selectAll"
                visible: root.view.hasData
                kind: "text"
                text: root.view.selectLabel
                onClicked: Cleaner.browsers.toggleSelectAll()
            }
            TarvoButton {
                objectName: "cleaner.browsers.scan"
                kind: "secondary"
                enabled: !root.view.scanning
                busy: root.view.scanning
                icon: ZmGlyph.RefreshCw
                text: root.view.scanLabel
                onClicked: Cleaner.browsers.scan()
            }
        }
        AppAlert {
            objectName: "cleaner.browsers.cleaned"
            visible: root.view.cleanedText !== ""
            width: parent.width
            tone: "success"
            message: root.view.cleanedText
        }
        AppAlert {
            objectName: "cleaner.browsers.processCheckFailed"
            visible: root.view.processCheckText !== ""
            width: parent.width
            tone: "error"
            message: root.view.processCheckText
        }
        AppAlert {
            objectName: "cleaner.browsers.refused"
            visible: root.view.refusedText !== ""
            width: parent.width
            tone: "warning"
            message: root.view.refusedText
        }
        AppAlert {
            objectName: "cleaner.browsers.failed"
            visible: root.view.failedText !== ""
            width: parent.width
            tone: "error"
            message: root.view.failedText
        }
    }
    Item {
        id: body
        anchors.top: top.bottom
        anchors.topMargin: 12
        anchors.bottom: footer.visible ? footer.top : parent.bottom
        anchors.bottomMargin: footer.visible ? 12 : 0
        x: 24
        width: parent.width - 48

        Column {
            objectName: "cleaner.browsers.scanning"
            visible: root.view.content === "scanning"
            anchors.centerIn: parent
            spacing: 10
            TarvoSpinner { anchors.horizontalCenter: parent.horizontalCenter; size: 22; accessibleName: root.view.scanningText }
            ZmLabel { text: root.view.scanningText; textStyle: Zm.theme.bodyMedium; color: root.s.inkMuted }
        }
        TarvoEmptyState {
            objectName: "cleaner.browsers.empty"
            visible: root.view.content === "empty"
            anchors.centerIn: parent
            width: Math.min(parent.width, 420)
            icon: ZmGlyph.Globe
            title: root.view.emptyTitle
            message: root.view.emptyHint
        }
        BrowserCleanList {
            visible: root.view.content === "list"
            anchors.fill: parent
            cards: root.view.cards
        }
    }
    AppCard {
        id: footer
        objectName: "cleaner.browsers.footer"
        visible: root.view.showFooter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 16
        x: 24
        width: parent.width - 48
        height: Math.max(58, footerTexts.implicitHeight + 24)
        Column {
            id: footerTexts
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - clean.width - 16
            spacing: 4
            JunkMonoLine {
                objectName: "cleaner.browsers.selectedSummary"
                width: parent.width
                size: 12
                tone: root.s.ink
                text: root.view.selectedSummary
            }
            ZmLabel {
                objectName: "cleaner.browsers.skipped"
                visible: root.view.skippedText !== ""
                width: parent.width
                text: root.view.skippedText
                textStyle: Zm.theme.bodySmall
                color: Zm.theme.statusWarning
                wrapMode: Text.Wrap
            }
        }
        TarvoButton {
            id: clean
            objectName: "cleaner.browsers.clean"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            kind: "filled"
            destructive: true
            enabled: root.view.canClean
            busy: root.view.cleaning
            icon: ZmGlyph.Trash2
            text: root.view.cleanLabel
            onClicked: { Cleaner.browsers.prepareClean(); confirm.open() }
        }
    }
    TabCleanConfirmDialog {
        key: "cleaner.browsers.confirm"
        view: Cleaner.browsers.confirmation
        id: confirm
        onFinished: (result) => { if (result === true) Cleaner.browsers.confirmClean() }
    }
}
