import QtQuick
import QtQuick.Controls
import ZmKit

// One toast: severity bar, icon, selectable title, detail and time, copy and dismiss
// buttons, actions, and the countdown bar.
Item {
    id: root
    objectName: "zm-notification-toast"
    required property var notification
    readonly property int severity: notification ? notification.severity : ZmNotificationSeverity.Info
    readonly property color severityColor: severity === ZmNotificationSeverity.Success ? Zm.theme.statusSuccess
        : severity === ZmNotificationSeverity.Warning ? Zm.theme.statusWarning
        : severity === ZmNotificationSeverity.Error ? Zm.theme.statusError : Zm.theme.statusInfo
    readonly property int severityIcon: severity === ZmNotificationSeverity.Success ? ZmGlyph.CheckCircle2
        : severity === ZmNotificationSeverity.Warning ? ZmGlyph.AlertTriangle
        : severity === ZmNotificationSeverity.Error ? ZmGlyph.AlertOctagon : ZmGlyph.Info

    implicitHeight: card.height
    Accessible.role: Accessible.AlertMessage
    Accessible.name: notification ? notification.title : ""
    opacity: 0
    transform: Translate { id: slide; x: 24 }
    Component.onCompleted: entrance.start()
    ParallelAnimation {
        id: entrance
        NumberAnimation { target: root; property: "opacity"; to: 1; duration: ZmMotion.duration(160) }
        NumberAnimation { target: slide; property: "x"; to: 0; duration: ZmMotion.duration(160) }
    }

    ToastCountdown {
        id: countdown
        severity: root.severity
        hovered: hover.hovered
        selecting: titleText.selectedText !== "" || detailText.selectedText !== ""
        onExpired: NotificationHub.dismissToast(root.notification)
    }
    HoverHandler { id: hover }

    ZmShadow {
        objectName: "zm-toast-shadow"
        target: card
        shadows: AppShadows.popover
        radius: card.radius
        fill: card.color
    }
    Rectangle {
        id: card
        objectName: "zm-toast-card"
        width: root.width
        height: Math.max(body.implicitHeight + 20, 40) + (countdown.timed ? 2 : 0)
        radius: DesktopTokens.borderRadiusMd
        color: Zm.theme.surfaceColor
        clip: true
        border.width: 1
        border.color: Qt.alpha("#000000", 0.10)

        Rectangle {
            width: 3
            height: parent.height
            color: root.severityColor
        }
        Column {
            id: body
            x: 3 + 12
            y: 10
            width: card.width - x - 6
            spacing: 6
            Row {
                width: parent.width
                spacing: 0
                Item {
                    width: 24
                    height: 17
                    BusyIndicator {
                        visible: root.severity === ZmNotificationSeverity.Progress
                        running: visible
                        width: 16
                        height: 16
                        y: 1
                        padding: 0
                    }
                    ZmIcon {
                        visible: root.severity !== ZmNotificationSeverity.Progress
                        y: 1
                        glyph: root.severityIcon
                        size: 16
                        color: root.severityColor
                    }
                }
                Column {
                    width: parent.width - 24 - copyButton.width - dismissButton.width
                    spacing: 4
                    TextEdit {
                        id: titleText
                        objectName: "zm-toast-title"
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                        width: parent.width
                        readOnly: true
                        selectByMouse: true
                        wrapMode: TextEdit.Wrap
                        text: root.notification ? root.notification.title : ""
                        font.pixelSize: 13
                        font.weight: Font.DemiBold
                        color: Zm.theme.textPrimary
                        selectionColor: Qt.alpha(Zm.theme.primaryColor, 0.35)
                    }
                    Flickable {
                        visible: detailText.text !== ""
                        width: parent.width
                        height: Math.min(detailText.implicitHeight, 200)
                        contentHeight: detailText.implicitHeight
                        clip: true
                        interactive: detailText.implicitHeight > 200
                        TextEdit {
                            id: detailText
                            objectName: "zm-toast-detail"
                            Accessible.role: Accessible.StaticText
                            Accessible.name: text
                            width: parent.width
                            readOnly: true
                            selectByMouse: true
                            wrapMode: TextEdit.Wrap
                            text: root.notification ? root.notification.detail : ""
                            font.pixelSize: 12
                            color: Zm.theme.textPrimary
                            selectionColor: Qt.alpha(Zm.theme.primaryColor, 0.35)
                        }
                    }
                    ZmLabel {
                        text: root.notification ? root.notification.timeLine : ""
                        font.family: ZmFonts.mono
                        font.pixelSize: 11
                        font.weight: Font.Normal
                        color: Zm.theme.textSecondary
                    }
                }
                CopyNotificationButton {
                    id: copyButton
                    notification: root.notification
                }
                NotificationIconButton {
                    id: dismissButton
                    objectName: "zm-toast-dismiss"
                    icon: ZmGlyph.X
                    tooltip: KitTexts.texts.notificationsDismiss
                    onTapped: NotificationHub.dismissToast(root.notification)
                }
            }
            NotificationActionsRow {
                x: 24 - 15 + 3
                width: parent.width - x
                notification: root.notification
            }
        }
        Rectangle {
            visible: countdown.timed
            anchors.bottom: parent.bottom
            x: 3
            height: 2
            width: (card.width - 3) * countdown.remaining
            color: root.severityColor
        }
    }
}
