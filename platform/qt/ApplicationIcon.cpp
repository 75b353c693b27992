#include "platform/qt/ApplicationIcon.h"

#include <QImage>
#include <QPixmap>

#include "polinom/platform/Resources.h"

namespace polinom {

QIcon ApplicationIcon() {
    const auto resource = ResourceBytes("MAINICON");
    if (!resource) return {};
    QImage image;
    if (!image.loadFromData(QByteArray::fromRawData(resource->data(), static_cast<qsizetype>(resource->size())),
                            "PNG")) {
        return {};
    }
    return QIcon(QPixmap::fromImage(image));
}

}  // namespace polinom
