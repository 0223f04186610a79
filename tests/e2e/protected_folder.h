#pragma once

#include <QFileDevice>
#include <QMap>
#include <QString>

// An installed program folder for the length of the run: the programs may read it, never write
// it. Write permission is taken from everything in it (which stops a user other than root) and
// given back when the object goes; Unchanged compares the folder with what it held at the start
// (which catches root as well).
class ProtectedFolder {
public:
    explicit ProtectedFolder(const QString& folder);
    ~ProtectedFolder();
    ProtectedFolder(const ProtectedFolder&) = delete;
    ProtectedFolder& operator=(const ProtectedFolder&) = delete;

    // False, with every file added, removed or changed reported, when the folder differs.
    bool Unchanged() const;

private:
    // What is kept of an entry: its kind and size, its time, and its contents' digest or its link.
    using Listing = QMap<QString, QString>;
    Listing List() const;
    void Restore();

    QString folder_;
    Listing before_;
    QMap<QString, QFileDevice::Permissions> permissions_;
};
