import QtQuick
import ZmKit
import App

// The notice that the system's software centre updates this copy.
AppAlert {
    objectName: "update-dialog-managed-by-system"
    tone: "info"
    icon: ZmGlyph.PackageCheck
    Accessible.role: Accessible.StaticText
    Accessible.name: title
    Accessible.description: message
}
