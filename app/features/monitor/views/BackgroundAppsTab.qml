import QtQuick
import QtQuick.Controls
import ZmKit
import App

// The Background Apps tab: the applications running without a visible window as cards,
// read when the tab first shows with nothing loaded and after every quit or activation.
Item {
    id: root
    objectName: "monitor.background"
    readonly property backgroundAppsView view: Monitor.backgroundApps
    readonly property int columns: Monitor.backgroundAppColumns(width)

    Component.onCompleted: Qt.callLater(Monitor.backgroundAppsShown)

    TarvoProgressBar {
        objectName: "monitor.background.loading"
        visible: root.view.loading
        width: 160
        anchors.centerIn: parent
    }
    TarvoEmptyState {
        objectName: "monitor.background.empty"
        visible: root.view.empty && !root.view.loading
        anchors.fill: parent
        icon: root.view.unavailable ? ZmGlyph.EyeOff : ZmGlyph.AppWindow
        title: root.view.emptyTitle
        message: root.view.emptyMessage
    }
    Item {
        id: header
        visible: !root.view.empty
        width: parent.width
        height: 32
        Row {
            spacing: 10
            anchors.verticalCenter: parent.verticalCenter
            ZmLabel {
                objectName: "monitor.background.count"
                text: root.view.count
                textStyle: Zm.theme.titleSmall
                font.weight: Font.DemiBold
                anchors.verticalCenter: parent.verticalCenter
            }
            ZmLabel {
                text: root.view.memory
                font.family: ZmFonts.mono
                font.pixelSize: 12
                color: Zm.theme.textSecondary
                anchors.verticalCenter: parent.verticalCenter
            }
        }
        Row {
            anchors.right: parent.right
            spacing: 8
            TarvoIconButton {
                objectName: "monitor.background.refresh"
                icon: ZmGlyph.RefreshCw
                tooltip: root.view.refreshTooltip
                anchors.verticalCenter: parent.verticalCenter
                Accessible.role: Accessible.Button
                Accessible.name: root.view.refreshTooltip
                Accessible.onPressAction: Monitor.refreshBackgroundApps()
                onClicked: Monitor.refreshBackgroundApps()
            }
            TarvoButton {
                objectName: "monitor.background.quitAll"
                kind: "filled"
                destructive: true
                icon: ZmGlyph.LogOut
                text: root.view.quitAll
                onClicked: quitAllDialog.open()
            }
        }
    }
    GridView {
        id: grid
        objectName: "monitor.background.cards"
        visible: !root.view.empty
        anchors.top: header.bottom
        anchors.topMargin: 12
        anchors.bottom: parent.bottom
        width: parent.width
        clip: true
        cellWidth: width / root.columns
        cellHeight: cellWidth / 2
        model: root.view.cards
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ZmScrollBar {}
        delegate: Item {
            required property backgroundAppCardView modelData
            width: grid.cellWidth
            height: grid.cellHeight
            BackgroundAppCard {
                anchors.fill: parent
                anchors.rightMargin: 12
                anchors.bottomMargin: 12
                app: modelData
                view: root.view
            }
        }
    }
    MonitorConfirmDialog {
        id: quitAllDialog
        objectName: "monitor.background.confirm"
        title: root.view.dialogTitle
        body: root.view.dialogBody
        cancelLabel: root.view.cancel
        confirmLabel: root.view.quitAll
        destructive: true
        onFinished: (result) => { if (result === true) Monitor.quitAllBackgroundApps() }
    }
}
