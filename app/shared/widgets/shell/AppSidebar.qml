import QtQuick
import QtQuick.Controls
import ZmKit
import App

// The collapsible sidebar: brand, the groups with their page rows, and settings at the foot.
Rectangle {
    id: root
    objectName: "app-sidebar"
    readonly property bool wide: Shell.wideAt(width)
    signal chosen(string route)

    width: Shell.sidebar.expanded ? 232 : 64
    color: Zm.theme.surfaces.panel
    clip: true
    Behavior on width {
        NumberAnimation { duration: ZmMotion.duration(250); easing.type: Easing.OutCubic }
    }

    Component {
        id: collapseButton
        TarvoIconButton {
            objectName: "sidebar-collapse"
            icon: Shell.collapseIcon
            tooltip: Shell.collapseTooltip
            onClicked: Shell.sidebar.toggle()
        }
    }


    Item {
        id: brand
        objectName: "sidebar-brand"
        width: parent.width
        height: 52
        Image {
            id: logo
            x: root.wide ? 16 : (parent.width - width) / 2
            anchors.verticalCenter: parent.verticalCenter
            width: 26
            height: 26
            sourceSize: Qt.size(26, 26)
            source: "qrc:/App/assets/branding/logo_icon.svg"
        }
        ZmLabel {
            visible: root.wide
            anchors.left: logo.right
            anchors.leftMargin: 10
            anchors.right: brandButton.left
            anchors.rightMargin: 6
            anchors.verticalCenter: parent.verticalCenter
            textStyle: Zm.theme.bodyMedium.withSize(15).withWeight(600)
            font.family: ZmFonts.display
            color: Zm.theme.textPrimary
            text: Shell.appName
            maximumLineCount: 1
            clip: true
        }
        Loader {
            id: brandButton
            anchors.right: parent.right
            anchors.rightMargin: 10
            anchors.verticalCenter: parent.verticalCenter
            sourceComponent: root.wide ? collapseButton : null
        }
    }

    Flickable {
        id: list
        objectName: "sidebar-list"
        anchors.top: brand.bottom
        anchors.bottom: narrowButton.top
        width: parent.width
        contentHeight: groupColumn.height
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ZmScrollBar {}
        Column {
            id: groupColumn
            x: 8
            width: parent.width - 16
            spacing: 2
            Repeater {
                model: Shell.sidebarGroups
                Column {
                    required property var modelData
                    width: groupColumn.width
                    spacing: 2
                    SidebarGroupHeading {
                        objectName: "sidebar-group-" + parent.modelData.key
                        width: parent.width
                        heading: parent.modelData.heading
                        headingCaps: parent.modelData.headingCaps
                        wide: root.wide
                    }
                    Repeater {
                        model: parent.modelData.items
                        SidebarRow {
                            required property var modelData
                            entry: modelData
                            expanded: root.wide
                            onChosen: (route) => root.chosen(route)
                        }
                    }
                }
            }
        }
    }

    Loader {
        id: narrowButton
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: foot.top
        anchors.bottomMargin: 4
        height: item ? item.height : 0
        sourceComponent: root.wide ? null : collapseButton
    }

    Column {
        id: foot
        objectName: "sidebar-foot"
        x: 8
        width: parent.width - 16
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 10
        Repeater {
            model: Shell.footRows
            SidebarRow {
                required property var modelData
                entry: modelData
                expanded: root.wide
                onChosen: (route) => root.chosen(route)
            }
        }
    }
}
