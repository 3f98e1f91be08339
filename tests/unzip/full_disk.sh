#!/bin/sh
# The small file system of the full-disk test: a 2 MiB tmpfs at FOLDER, which
# Wine reaches through Z:. Without root, or where mounting is refused, FOLDER
# holds SKIPPED with the reason instead, and the test skips.
#   full_disk.sh mount|unmount FOLDER
folder=$2
case $1 in
  mount)
    # A mount an interrupted run left behind goes first.
    if mountpoint -q "$folder"; then umount "$folder" || exit 1; fi
    rm -rf "$folder"
    mkdir -p "$folder" || exit 1
    if [ "$(id -u)" -ne 0 ]; then
      echo "not running as root: no small file system can be mounted" >"$folder/SKIPPED"
    elif ! reason=$(mount -t tmpfs -o size=2m tmpfs "$folder" 2>&1); then
      echo "mounting a tmpfs failed: $reason" >"$folder/SKIPPED"
    fi
    ;;
  unmount)
    if mountpoint -q "$folder"; then umount "$folder" || exit 1; fi
    rm -rf "$folder"
    ;;
  *)
    echo "usage: full_disk.sh mount|unmount FOLDER" >&2
    exit 2
    ;;
esac
