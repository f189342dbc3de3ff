#!/bin/sh
# Makes the pictures that the sample records name, into files/. Run by hand
# when a picture changes; the build uses the committed files.
set -eu
cd "$(dirname "$0")/files"
convert=/usr/bin/convert

# picture FILE TOP-COLOUR BOTTOM-COLOUR CAPTION
picture() {
    "$convert" -size 320x240 "gradient:$2-$3" -gravity center -fill white \
        -stroke '#00000080' -strokewidth 1 -pointsize 26 -annotate 0 "$4" \
        -strip -quality 82 "$1"
}

for n in 1 2 3 4 5 6; do
    picture "PROFILEPIC$n.JPG" '#5b7fb0' '#1d2f4a' "Profile picture $n"
done
for n in 1 2 3 4 5 6 7 8 9 10; do
    picture "GOLFPIC$n.JPG" '#7fbf5f' '#2e5a1e' "Golf picture $n"
done
picture orvane2.jpg '#d9a066' '#6b3f1d' "The Orvane family"
picture vacuumcleaner.jpg '#c0c0c8' '#50505a' "Vacuum cleaner"
picture KEEPEROFLIGHT.jpg '#30405a' '#0b0f18' "The Keeper of the Light"
picture ashby.jpg '#a09080' '#40362c' "Laurence Ashby"

# The picture dialog's "no picture" file and the large default picture.
picture DefaultS.jpg '#e0e0e0' '#a0a0a0' "No picture"
"$convert" -size 640x480 "gradient:#6f8fbf-#203450" -gravity center -fill white \
    -stroke '#00000080' -strokewidth 1 -pointsize 40 -annotate 0 "No picture chosen" \
    -strip -quality 82 DefaultL.jpg
