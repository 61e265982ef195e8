import QtQuick
import ZmKit
import App

// The application's focus ring: the kit's ring around `target`.
ZmFocusRing {
    objectName: "tarvo-focus-ring"
}
