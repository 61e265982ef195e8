import QtQuick
import ZmKit

// The notification's actions as compact text buttons, wrapping 4 px apart.
Flow {
    id: root
    objectName: "notification-actions-row"
    property var notification
    spacing: 4
    visible: !!notification && notification.actions.length > 0
    Repeater {
        model: root.notification ? root.notification.actions : []
        delegate: HoverWidget {
            required property var modelData
            radius: DesktopTokens.borderRadiusSm
            width: label.implicitWidth + 16
            height: 26
            // A button named by its text, in the Tab order and pressed by a screen reader.
            accessibleName: modelData.label
            onTapped: NotificationHub.runAction(root.notification, modelData)
            ZmLabel {
                id: label
                anchors.centerIn: parent
                text: modelData.label
                Accessible.ignored: true
                font.family: Qt.application.font.family
                font.pixelSize: 12
                font.weight: Font.DemiBold
                color: Zm.theme.primaryColor
            }
        }
    }
}
