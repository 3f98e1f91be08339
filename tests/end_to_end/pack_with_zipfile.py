"""Packs files with Python's zipfile in the forms it writes that other tools
do not: zip64 extra fields on small members, data descriptors on an unseekable
stream, and more members than the 16-bit count holds.

    pack_with_zipfile.py ARCHIVE_FOLDER MEMBER...   (run in the files' folder)
"""
import io
import os
import sys
import zipfile


class Unseekable(io.RawIOBase):
    def __init__(self, out):
        self.out = out

    def writable(self):
        return True

    def write(self, data):
        return self.out.write(data)


def main():
    folder, members = sys.argv[1], sys.argv[2:]
    with zipfile.ZipFile(os.path.join(folder, "ZIPFILE_ZIP64.ZIP"), "w", zipfile.ZIP_DEFLATED) as archive:
        for name in members:
            info = zipfile.ZipInfo(name, (1980, 1, 1, 0, 0, 0))
            info.compress_type = zipfile.ZIP_DEFLATED
            with open(name, "rb") as source, archive.open(info, "w", force_zip64=True) as target:
                target.write(source.read())
    with open(os.path.join(folder, "ZIPFILE_STREAM.ZIP"), "wb") as out:
        with zipfile.ZipFile(Unseekable(out), "w", zipfile.ZIP_DEFLATED) as archive:
            for name in members:
                archive.write(name)
    with zipfile.ZipFile(os.path.join(folder, "ZIPFILE_MANY.ZIP"), "w", zipfile.ZIP_STORED) as archive:
        for number in range(70000):
            archive.writestr("many/%05d.txt" % number, "")
        archive.write(members[0])


main()
