import QtQuick
import QtQuick.Controls
import ZmKit
import App

// The projects tab: the header with the threshold and the scan, the project folders, the
// outcome of the last clean, the content (introduction, progress, failure, empty result or
// the idle projects) and, while projects are selected, the footer with the clean button.
Item {
    id: root
    objectName: "cleaner.projects"
    readonly property projectsTabView view: Cleaner.projects.view
    readonly property var s: Zm.theme.surfaces

    Component.onCompleted: Qt.callLater(() => Cleaner.projects.setShown(true))
    Component.onDestruction: Cleaner.projects.setShown(false)

    Column {
        id: top
        x: 24
        width: parent.width - 48
        spacing: 12
        ProjectsHeader { width: parent.width; view: root.view }
        ProjectFolders {
            visible: root.view.hasFolders
            width: parent.width
            view: root.view
        }
        AppAlert {
            objectName: "cleaner.projects.cleaned"
            visible: root.view.cleanedText !== ""
            width: parent.width
            tone: "success"
            message: root.view.cleanedText
        }
        AppAlert {
            objectName: "cleaner.projects.failed"
            visible: root.view.failedText !== ""
            width: parent.width
            tone: "error"
            message: root.view.failedText
        }
    }
    // While projects are listed the footer's place stays theirs: ticking the first one brings
    // the footer without moving or covering a row.
    Item {
        readonly property bool aboveFooter: footer.visible || root.view.content === "list"
        anchors.top: top.bottom
        anchors.topMargin: 12
        anchors.bottom: aboveFooter ? footer.top : parent.bottom
        anchors.bottomMargin: aboveFooter ? 12 : 0
        x: 24
        width: parent.width - 48

        TarvoEmptyState {
            objectName: "cleaner.projects.panel"
            visible: root.view.content !== "list" && root.view.content !== "scanning"
            anchors.centerIn: parent
            width: Math.min(parent.width, 520)
            error: root.view.content === "failed"
            icon: root.view.content === "failed" ? ZmGlyph.AlertOctagon : ZmGlyph.Code
            title: root.view.panelTitle
            message: root.view.panelBody
            actions: [
                TarvoButton {
                    objectName: "cleaner.projects.addFolder"
                    visible: root.view.content === "intro"
                    kind: "filled"
                    icon: ZmGlyph.Folder
                    text: root.view.addFolderLabel
                    onClicked: Cleaner.projects.addFolder()
                }
            ]
        }
        Column {
            objectName: "cleaner.projects.scanning"
            visible: root.view.content === "scanning"
            anchors.centerIn: parent
            width: Math.min(parent.width, 560)
            spacing: 8
            TarvoSpinner { anchors.horizontalCenter: parent.horizontalCenter; size: 20; accessibleName: root.view.panelTitle }
            ZmLabel { anchors.horizontalCenter: parent.horizontalCenter; text: root.view.panelTitle; textStyle: Zm.theme.bodyMedium }
            JunkMonoLine {
                objectName: "cleaner.projects.entriesRead"
                anchors.horizontalCenter: parent.horizontalCenter
                size: 12
                text: root.view.entriesRead
            }
            JunkMonoLine {
                visible: root.view.currentPath !== ""
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                elide: Text.ElideMiddle
                text: root.view.currentPath
            }
        }
        ListView {
            objectName: "cleaner.projects.list"
            visible: root.view.content === "list"
            anchors.fill: parent
            clip: true
            spacing: 8
            boundsBehavior: Flickable.StopAtBounds
            model: Cleaner.projects.rows
            footer: Item { width: 1; height: 16 }
            ScrollBar.vertical: ZmScrollBar {}
            delegate: ProjectRow {
                required property var model
                width: ListView.view.width
                row: model.row
            }
        }
    }
    AppCard {
        id: footer
        objectName: "cleaner.projects.footer"
        visible: root.view.showFooter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 16
        x: 24
        width: parent.width - 48
        height: 60
        JunkMonoLine {
            objectName: "cleaner.projects.selectedSummary"
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - clean.width - 16
            size: 12
            tone: root.s.ink
            text: root.view.selectedSummary
        }
        TarvoButton {
            id: clean
            objectName: "cleaner.projects.clean"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            height: 38
            kind: "filled"
            destructive: true
            enabled: !root.view.cleaning
            busy: root.view.cleaning
            icon: ZmGlyph.Trash2
            text: root.view.cleanLabel
            onClicked: { Cleaner.projects.prepareClean(); confirm.open() }
        }
    }
    TabCleanConfirmDialog {
        key: "cleaner.projects.confirm"
        view: Cleaner.projects.confirmation
        id: confirm
        onFinished: (result) => { if (result === true) Cleaner.projects.confirmClean() }
    }
}
