import QtQuick
import ZmKit

// Wraps the application's content, configures the hub and holds the toast layer above it.
Item {
    id: root
    objectName: "zm-notification-host"
    default property alias content: holder.data
    property real bottomOffset: 16
    property bool recordHistory: true

    onBottomOffsetChanged: NotificationHub.bottomOffset = bottomOffset
    onRecordHistoryChanged: NotificationHub.recordHistory = recordHistory
    Component.onCompleted: {
        NotificationHub.bottomOffset = bottomOffset
        NotificationHub.recordHistory = recordHistory
    }

    Item { id: holder; anchors.fill: parent }
    NotificationToastLayer {}
}
