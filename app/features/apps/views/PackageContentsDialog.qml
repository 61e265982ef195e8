import QtQuick
import QtQuick.Controls
import ZmKit
import App

// The bundle contents dialog: the bundle's folders and files, confined to the bundle, and
// the application's data outside it by category. It changes nothing on disk.
TarvoDialog {
    id: root
    objectName: "apps.contents"
    readonly property packageDialogView view: Apps.contents
    property int tab: 0

    function openFor(path) {
        tab = 0
        open()
    }
    onFinished: Apps.contentsClosed()

    Rectangle {
        implicitWidth: Math.min(800, (root.parent ? root.parent.width : 800) - 48)
        implicitHeight: Math.min(680, (root.parent ? root.parent.height : 680) - 48)
        radius: 8
        color: Zm.theme.surfaceColor
        Accessible.role: Accessible.Dialog
        Accessible.name: root.view.title

        Item {
            id: header
            x: 20
            y: 16
            width: parent.width - 40
            height: 32
            ZmIcon {
                id: headerIcon
                glyph: ZmGlyph.AppWindow
                size: 20
                color: Zm.theme.textSecondary
                anchors.verticalCenter: parent.verticalCenter
            }
            ZmLabel {
                anchors.left: headerIcon.right
                anchors.leftMargin: 10
                anchors.right: close.left
                anchors.rightMargin: 10
                anchors.verticalCenter: parent.verticalCenter
                text: root.view.title
                textStyle: Zm.theme.titleMedium
                elide: Text.ElideRight
                Accessible.role: Accessible.Heading
            }
            TarvoIconButton {
                id: close
                objectName: "apps.contents.close"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                icon: ZmGlyph.X
                tooltip: root.view.closeLabel
                Accessible.role: Accessible.Button
                Accessible.name: root.view.closeLabel
                Accessible.onPressAction: root.finish(undefined)
                onClicked: root.finish(undefined)
            }
        }
        SectionTabBar {
            id: tabs
            objectName: "apps.contents.tabs"
            anchors.top: header.bottom
            anchors.topMargin: 8
            x: 20
            width: parent.width - 40
            tabs: root.view.tabs
            currentIndex: root.tab
            onTabChosen: (index) => root.tab = index
        }
        BundleBrowser {
            anchors.top: tabs.bottom
            anchors.topMargin: 10
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 16
            x: 20
            width: parent.width - 40
            visible: root.tab === 0
            view: root.view
        }
        ExternalDataList {
            anchors.top: tabs.bottom
            anchors.topMargin: 10
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 16
            x: 20
            width: parent.width - 40
            visible: root.tab === 1
            view: root.view
        }
    }
}
