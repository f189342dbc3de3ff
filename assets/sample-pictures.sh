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

# The detail card's paper and the main screen's background pictures.
"$convert" -size 640x480 "xc:#f5f0e1" -attenuate 0.25 +noise Uniform -blur 0x1 -strip -quality 82 Paper.jpg
"$convert" -size 800x600 "gradient:#3a6ea5-#0e2640" -strip -quality 82 defaultscreen4.jpg
"$convert" -size 800x600 "radial-gradient:#5c8fbf-#16324f" -strip -quality 82 defaultscreen8.jpg
# The other backgrounds the setup window's "Change" button steps through.
screen() {
    "$convert" -size 800x600 "$2:$3-$4" -strip -quality 82 "defaultscreen$1.jpg"
}
screen 1 gradient '#7a9a5a' '#24361a'
screen 2 gradient '#b08a5a' '#3e2a14'
screen 3 radial-gradient '#8f6fb0' '#2a1a40'
screen 5 gradient '#5aa0a0' '#143c3c'
screen 6 radial-gradient '#c07070' '#401818'
screen 7 gradient '#a0a0b0' '#30303c'
screen 9 radial-gradient '#d0b060' '#4a3a10'
screen 10 gradient '#6080c0' '#101830'

# The profile's sound: a short two-note chime.
python3 - <<'PY'
import math, struct, wave
rate = 22050
with wave.open("WISH.wav", "wb") as out:
    out.setnchannels(1)
    out.setsampwidth(2)
    out.setframerate(rate)
    frames = bytearray()
    for freq, length in ((880.0, 0.25), (1318.5, 0.45)):
        for i in range(int(rate * length)):
            t = i / rate
            frames += struct.pack("<h", int(12000 * math.exp(-5 * t) * math.sin(2 * math.pi * freq * t)))
    out.writeframes(bytes(frames))
PY

# The contacts program's splash picture and the pictures of its tree's mode
# buttons (orange: the mode chosen).
picture contacts.jpg '#2f6fa8' '#0f2540' "Velmo Contacts"
"$convert" -size 16x16 xc:'#d4d0c8' -fill '#ff8c1a' -draw 'circle 8,8 8,2' -type TrueColor BMP3:ORANGE.BMP
"$convert" -size 16x16 xc:'#d4d0c8' -fill '#a0a0a0' -draw 'circle 8,8 8,2' -type TrueColor BMP3:GREY.BMP

# The recipes program's splash picture.
picture recipe.jpg '#c8703a' '#4a2410' "Velmo Recipes"
