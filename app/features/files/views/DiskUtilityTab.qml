import QtQuick
import ZmKit
import App

// Disks and volumes: the tree on the left, the selected volume's details on the right.
Item {
    id: root
    objectName: "files.diskUtility"
    readonly property diskUtilityView view: Files.diskUtility

    Component.onCompleted: Files.openDiskUtility()

    TarvoSpinner {
        objectName: "diskUtility.loading"
        anchors.centerIn: parent
        visible: root.view.loadingOnly
        accessibleName: root.view.title
    }
    Item {
        id: left
        x: 24
        width: 280
        height: parent.height - 16
        visible: !root.view.loadingOnly
        Row {
            id: heading
            width: parent.width
            spacing: 4
            ZmLabel {
                width: parent.width - 80
                anchors.verticalCenter: parent.verticalCenter
                text: root.view.title
                textStyle: Zm.theme.titleSmall
                elide: Text.ElideRight
                Accessible.role: Accessible.Heading
            }
            TarvoIconButton {
                objectName: "diskUtility.toggleSystem"
                visible: root.view.showToggle
                icon: ZmGlyph.EyeOff
                tooltip: root.view.toggleLabel
                onClicked: Files.toggleSystemVolumes()
            }
            TarvoIconButton {
                objectName: "diskUtility.refresh"
                visible: !root.view.refreshing
                icon: ZmGlyph.RefreshCw
                tooltip: root.view.refreshLabel
                onClicked: Files.refreshDisks()
            }
            // While a new listing is on its way, in the refresh button's place.
            Item {
                width: 28
                height: 28
                anchors.verticalCenter: parent.verticalCenter
                visible: root.view.refreshing
                TarvoSpinner {
                    objectName: "diskUtility.refreshing"
                    anchors.centerIn: parent
                    accessibleName: root.view.loadingText
                }
            }
        }
        // A listing that failed stands with the list, whatever is selected.
        AppAlert {
            id: listError
            objectName: "diskUtility.listError"
            anchors.top: heading.bottom
            anchors.topMargin: 8
            width: parent.width
            visible: root.view.showListError
            tone: "error"
            message: root.view.listErrorText
            actions: [
                TarvoButton {
                    kind: "text"
                    text: root.view.closeLabel
                    onClicked: Files.clearDiskError()
                }
            ]
        }
        AppCard {
            anchors.top: listError.visible ? listError.bottom : heading.bottom
            anchors.topMargin: 8
            anchors.bottom: parent.bottom
            width: parent.width
            padding: 8
            VolumeTree {
                width: parent.width
                height: parent.height
                view: root.view
            }
        }
    }
    Column {
        anchors.centerIn: right
        width: Math.min(right.width, 420)
        visible: !root.view.loadingOnly && !root.view.hasSelection
        spacing: 16
        // What an eject did, once its volume is gone from the list.
        AppAlert {
            objectName: "diskUtility.looseNotice"
            width: parent.width
            visible: root.view.showNotice
            tone: "success"
            message: root.view.noticeText
        }
        ZmLabel {
            objectName: "diskUtility.selectHint"
            anchors.horizontalCenter: parent.horizontalCenter
            text: root.view.selectHint
            textStyle: Zm.theme.bodyMedium
            color: Zm.theme.textSecondary
        }
    }
    VolumeDetailPanel {
        id: right
        anchors.left: left.right
        anchors.leftMargin: 16
        anchors.right: parent.right
        anchors.rightMargin: 24
        height: parent.height - 16
        visible: !root.view.loadingOnly && root.view.hasSelection
        view: root.view
    }
}
