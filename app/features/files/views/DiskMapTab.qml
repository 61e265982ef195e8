import QtQuick
import ZmKit
import App

// The disk map: the folder field and Scan, the breadcrumbs, the treemap of the folder on
// screen with its header and hover lines, and the legend of file types.
Item {
    id: root
    objectName: "files.diskMap"
    readonly property diskMapView view: Files.diskMap

    Component.onCompleted: {
        Files.openDiskMap()
        pathField.text = Files.diskMap.path
    }
    Component.onDestruction: Files.closeDiskMap()

    Row {
        id: pathRow
        x: 24
        width: parent.width - 48
        spacing: 8
        TarvoTextField {
            id: pathField
            objectName: "diskMap.path"
            width: parent.width - scanButton.width - (stopButton.visible ? stopButton.width + 8 : 0) - 8
            placeholderText: root.view.pathHint
            Accessible.name: root.view.pathLabel
            onAccepted: Files.scanDiskMap(text)
        }
        TarvoButton {
            id: scanButton
            objectName: "diskMap.scan"
            enabled: !root.view.scanning
            busy: root.view.scanning
            icon: ZmGlyph.ScanLine
            text: root.view.scanLabel
            onClicked: Files.scanDiskMap(pathField.text)
        }
        TarvoButton {
            id: stopButton
            objectName: "diskMap.stop"
            visible: root.view.scanning
            kind: "secondary"
            text: root.view.stopLabel
            onClicked: Files.stopDiskMap()
        }
    }
    DiskMapBreadcrumbs {
        id: crumbs
        anchors.top: pathRow.bottom
        anchors.topMargin: 10
        x: 24
        width: parent.width - 48
        visible: root.view.showCrumbs
        height: visible ? implicitHeight : 0
        view: root.view
    }
    AppAlert {
        id: notes
        objectName: "diskMap.notes"
        anchors.top: crumbs.bottom
        anchors.topMargin: visible ? 10 : 0
        x: 24
        width: parent.width - 48
        height: visible ? implicitHeight : 0
        visible: root.view.notesText !== ""
        tone: "warning"
        message: root.view.notesText
    }
    Item {
        id: content
        anchors.top: notes.bottom
        anchors.topMargin: 10
        anchors.bottom: legend.top
        anchors.bottomMargin: legend.visible ? 10 : 0
        x: 24
        width: parent.width - 48

        TarvoEmptyState {
            objectName: "diskMap.error"
            anchors.fill: parent
            visible: root.view.showError
            error: true
            title: root.view.errorText
        }
        Column {
            objectName: "diskMap.scanning"
            anchors.centerIn: parent
            visible: root.view.scanning
            spacing: 12
            TarvoSpinner {
                anchors.horizontalCenter: parent.horizontalCenter
                accessibleName: root.view.scanningText
            }
            ZmLabel {
                anchors.horizontalCenter: parent.horizontalCenter
                text: root.view.scanningText
                textStyle: Zm.theme.bodyMedium
                color: Zm.theme.textSecondary
            }
        }
        TarvoEmptyState {
            objectName: "diskMap.empty"
            anchors.fill: parent
            visible: root.view.showEmpty
            icon: ZmGlyph.LayoutGrid
            title: root.view.emptyTitle
            message: root.view.emptyHint
        }
        DiskMapCanvas {
            anchors.fill: parent
            visible: root.view.showMap
            view: root.view
        }
    }
    FileTypeLegend {
        id: legend
        objectName: "diskMap.legend"
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 12
        x: 24
        width: parent.width - 48
        visible: root.view.showLegend
        chips: root.view.legend
    }
}
