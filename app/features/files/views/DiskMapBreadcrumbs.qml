import QtQuick
import ZmKit
import App

// Up, the scanned folder, then each opened folder; every crumb but the last goes back to
// its level.
Row {
    id: root
    objectName: "diskMap.crumbs"
    required property diskMapView view
    spacing: 6

    TarvoIconButton {
        objectName: "diskMap.up"
        anchors.verticalCenter: parent.verticalCenter
        icon: ZmGlyph.ArrowUp
        tooltip: root.view.backLabel
        onClicked: Files.drillUp()
    }
    DiskMapCrumb {
        objectName: "diskMap.crumb.root"
        anchors.verticalCenter: parent.verticalCenter
        label: root.view.rootCrumb
        accessibleName: root.view.rootCrumbName
        onClicked: Files.drillToRoot()
    }
    Repeater {
        model: root.view.crumbs
        delegate: Row {
            required property diskMapCrumb modelData
            anchors.verticalCenter: parent.verticalCenter
            spacing: 6
            ZmIcon {
                anchors.verticalCenter: parent.verticalCenter
                glyph: ZmGlyph.ChevronRight
                size: 14
                color: Zm.theme.textSecondary
            }
            DiskMapCrumb {
                objectName: "diskMap.crumb." + modelData.index
                anchors.verticalCenter: parent.verticalCenter
                label: modelData.label
                accessibleName: modelData.accessibleName
                current: modelData.last
                onClicked: Files.drillToLevel(modelData.index)
            }
        }
    }
}
