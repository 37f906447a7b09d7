/*
 * Stacks the given controls in a new, still untitled group box, which becomes their parent through
 * its layout.
 */
#include "ui/common/group_box.h"

#include <QVBoxLayout>

QGroupBox* GroupBox(const char* name, QWidget* parent, const QList<QWidget*>& controls) {
    auto* group = new QGroupBox(parent);
    group->setObjectName(QString::fromLatin1(name));
    auto* rows = new QVBoxLayout(group);
    rows->setSpacing(2);
    for (QWidget* control : controls) rows->addWidget(control);
    return group;
}
