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

# The accounts program's launcher picture, at its window's size.
"$convert" -size 407x281 "gradient:#e8efe4-#7d9a86" -strip -quality 82 accounts.jpg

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
picture health.jpg '#3fa37a' '#123d2b' "Velmo Health"
# The golf program's splash picture: a green with its flag.
"$convert" -size 480x288 "gradient:#cfe8ff-#eaf5ff" \
    -fill '#4f9a3a' -draw "ellipse 240,250 260,70 0,360" \
    -fill '#6fc05a' -draw "ellipse 240,245 170,40 0,360" \
    -fill '#202020' -draw "ellipse 300,240 10,4 0,360" \
    -stroke '#604020' -strokewidth 4 -draw "line 300,240 300,90" \
    -stroke none -fill '#e03030' -draw "polygon 302,92 370,112 302,132" \
    -fill white -stroke '#808080' -draw "circle 180,252 180,244" \
    -strip -quality 85 golf.jpg
"$convert" -size 16x16 xc:'#d4d0c8' -fill '#ff8c1a' -draw 'circle 8,8 8,2' -type TrueColor BMP3:ORANGE.BMP
"$convert" -size 16x16 xc:'#d4d0c8' -fill '#a0a0a0' -draw 'circle 8,8 8,2' -type TrueColor BMP3:GREY.BMP

# The vehicle program's splash and page picture: a van drawn in a few shapes.
"$convert" -size 480x288 "gradient:#e6f0fa-#f8fafd" \
    -fill '#d0d0d0' -draw "rectangle 0,238 480,288" \
    -fill '#a9c4e6' -stroke '#6f8fb8' -strokewidth 3 \
    -draw "roundrectangle 60,90 400,230 18,18" \
    -draw "polygon 400,130 440,150 450,230 400,230" \
    -fill '#eef5fc' -draw "rectangle 90,110 170,160" -draw "rectangle 190,110 270,160" \
    -draw "rectangle 290,110 370,160" -draw "polygon 405,138 432,152 436,185 405,185" \
    -fill '#707070' -draw "circle 130,232 130,262" -draw "circle 350,232 350,262" \
    -fill '#cccccc' -draw "circle 130,232 130,246" -draw "circle 350,232 350,246" \
    -strip -quality 85 van.jpg

# The sticky note's six note pictures (48 x 48 bitmaps).
note_picture() {
    "$convert" -size 48x48 xc:white "$@"
}
note_picture -fill '#e04040' -draw 'circle 14,14 14,4' -fill '#4070e0' -draw 'circle 32,12 32,2' \
    -fill '#40b040' -draw 'circle 24,24 24,14' -stroke '#505050' -draw 'line 14,24 22,46' \
    -draw 'line 32,22 24,46' -draw 'line 24,34 24,46' BMP3:BALLOONS.BMP
note_picture -fill '#f8f0d0' -stroke '#303030' -strokewidth 3 -draw 'circle 24,24 24,3' \
    -strokewidth 3 -draw 'line 24,24 24,10' -draw 'line 24,24 35,28' BMP3:CLOCK.BMP
note_picture -fill '#ffe030' -stroke '#a08000' -strokewidth 2 -draw 'circle 24,18 24,4' \
    -fill '#909090' -stroke '#505050' -draw 'rectangle 17,31 31,43' -draw 'line 17,36 31,36' \
    BMP3:IDEA.BMP
note_picture -fill '#f0f0f0' -stroke '#404080' -strokewidth 2 -draw 'rectangle 4,11 44,37' \
    -fill none -draw 'polyline 4,11 24,27 44,11' BMP3:MAIL.BMP
note_picture -fill '#fff8a0' -stroke '#a09030' -strokewidth 2 -draw 'rectangle 8,4 40,44' \
    -stroke '#6080c0' -strokewidth 1 -draw 'line 12,14 36,14' -draw 'line 12,22 36,22' \
    -draw 'line 12,30 36,30' -draw 'line 12,38 30,38' BMP3:NOTE.BMP
note_picture -fill '#303030' -stroke '#303030' -draw 'roundrectangle 6,6 18,20 3,3' \
    -draw 'roundrectangle 30,28 42,42 3,3' -strokewidth 6 -fill none \
    -draw 'bezier 12,14 12,34 24,40 36,36' BMP3:PHONE.BMP

# The mail pop-ups' animations: an envelope that bounces, blinks, slides in
# and opens; the small pop-up's one flashes.
envelope() { # WIDTH HEIGHT X Y BACKGROUND [FLAP-OPEN]
    flap="polyline $(($3)),$(($4)) $(($3 + 20)),$(($4 + 14)) $(($3 + 40)),$(($4))"
    if [ "${6:-}" = open ]; then
        flap="polyline $(($3)),$(($4)) $(($3 + 20)),$(($4 - 14)) $(($3 + 40)),$(($4))"
    fi
    "$convert" -size "$1x$2" "xc:$5" -fill white -stroke '#304080' -strokewidth 2 \
        -draw "rectangle $3,$4 $(($3 + 40)),$(($4 + 26))" -fill none -draw "$flap" miff:-
}
frames() { # OUT then frames as "X Y BACKGROUND [open]"
    out=$1
    shift
    tmp=$(mktemp -d)
    n=0
    for frame in "$@"; do
        # shellcheck disable=SC2086
        envelope 127 61 $frame >"$tmp/$n.miff"
        n=$((n + 1))
    done
    "$convert" -delay 20 -loop 0 "$tmp"/*.miff "$out"
    rm -r "$tmp"
}
frames email_default1.gif "43 26 #ffffc0" "43 20 #ffffc0" "43 14 #ffffc0" "43 20 #ffffc0"
frames email_default2.gif "43 18 #ffffc0" "43 18 #ffe080" "43 18 #ffc040" "43 18 #ffe080"
frames email_default3.gif "3 18 #e0f0ff" "28 18 #e0f0ff" "53 18 #e0f0ff" "83 18 #e0f0ff"
frames email_default4.gif "43 24 #e0ffe0" "43 24 #e0ffe0 open" "43 24 #c0ffc0 open" \
    "43 24 #e0ffe0"
tmp=$(mktemp -d)
for colour in '#ffff80' '#ff8040'; do
    "$convert" -size 57x29 "xc:$colour" -fill white -stroke '#304080' -strokewidth 2 \
        -draw 'rectangle 14,5 42,23' -fill none -draw 'polyline 14,5 28,15 42,5' \
        "$tmp/$colour.miff"
done
"$convert" -delay 40 -loop 0 "$tmp"/*.miff email_default5.gif
rm -r "$tmp"

# The recipes program's splash picture.
picture recipe.jpg '#c8703a' '#4a2410' "Velmo Recipes"

# The profile program's splash picture and its sample film actor.
picture profile.jpg '#7a5a9a' '#2a1a3a' "Velmo Profile"
picture dorrimer.jpg '#9a8a70' '#3a3020' "Alwin Dorrimer"
# The gifts program's splash picture.
picture gifts.jpg '#b03a48' '#3a1018' "Velmo Gifts"
# The assets program's splash picture and its pages' picture, drawn from the
# top left and not scaled: large enough to cover a page of a maximised window.
picture assets.jpg '#7a8fa6' '#26323f' "Velmo Assets"
"$convert" -size 1920x1200 "gradient:#fbfbf4-#e8ecef" -fill '#d8dde2' -stroke '#c4cad0' \
    -draw "rectangle 420,250 600,380" -draw "rectangle 440,190 580,250" \
    -draw "roundrectangle 470,120 560,190 8,8" -strip -quality 82 inventory.jpg

# The garden program's splash picture.
picture gardening.jpg '#5a9a4a' '#1a3a14' "Velmo Garden"
# The books program's splash picture, also its details panel's picture.
picture books.jpg '#8a5a3c' '#2e1a10' "Velmo Books"
# The movies and music programs' splash pictures.
picture movie.jpg '#3c4f8a' '#10162e' "Velmo Movies"
picture music.jpg '#8a3c6e' '#2e1024' "Velmo Music"

# The hub's picture panel backgrounds for the contacts and golf categories:
# quiet landscapes drawn in a few shapes, one chosen at random per card.
# view FILE SKY-TOP SKY-BOTTOM FAR-HILLS NEAR-HILLS SUN
view() {
    "$convert" -size 800x450 "gradient:$2-$3" \
        -fill "$6" -draw "circle 620,110 620,70" \
        -fill "$4" -draw "ellipse 180,430 420,190 0,360" -draw "ellipse 640,450 380,170 0,360" \
        -fill "$5" -draw "ellipse 420,520 520,200 0,360" \
        -blur 0x2 -strip -quality 82 "$1"
}
view contactsview1.jpg '#8fb8e0' '#e8f1fa' '#7f9fb8' '#5f8a6a' '#fff6d0'
view contactsview2.jpg '#f0a070' '#fbe3c8' '#b07a70' '#6a5a6a' '#fff0b0'
view contactsview3.jpg '#6c7fb8' '#c8cfe8' '#5a6a90' '#3a4a6a' '#f4f4ff'
view contactsview4.jpg '#a8d8d0' '#eef8f4' '#7ab0a0' '#4f8a70' '#ffffe0'
# The golf views: fairways with a flag on the green.
golfview() {
    "$convert" -size 800x450 "gradient:$2-$3" \
        -fill "$4" -draw "ellipse 250,470 520,190 0,360" \
        -fill "$5" -draw "ellipse 520,400 200,50 0,360" \
        -stroke '#5a4020' -strokewidth 4 -draw "line 560,392 560,250" \
        -stroke none -fill '#e03030' -draw "polygon 562,252 630,272 562,292" \
        -blur 0x1 -strip -quality 82 "$1"
}
golfview golfview1.jpg '#9cc8f0' '#eaf4fc' '#4f9a3a' '#7fd06a'
golfview golfview2.jpg '#f4b080' '#fcead8' '#5a8a3a' '#8ac060'
golfview golfview3.jpg '#b0c0d8' '#f0f0f4' '#3f8a4a' '#6fb87a'
golfview golfview4.jpg '#80b8e8' '#dff0ff' '#6aa040' '#9ad870'

# Each program's icon, which the launcher files the suite writes show: the
# program file's name with ".png", beside it in the program folder.
# icon PROGRAM COLOUR LETTERS
icon() {
    "$convert" -size 64x64 xc:none -fill "$2" -stroke '#00000060' -strokewidth 2 \
        -draw "roundrectangle 3,3 60,60 12,12" -stroke none -fill white \
        -font Liberation-Sans-Bold -pointsize 28 -gravity center -annotate 0 "$3" \
        -strip "PNG32:$1.png"
}
icon VelmoReminderPro '#b03030' 'R'
icon VelmoStickyNote2006 '#d0a000' 'N'
icon VelmoWallpaperChanger '#3070c0' 'W'
icon VelmoContacts '#2f7f5f' 'C'
icon VelmoAccounts '#4f6f2f' '$'
icon VelmoRecipes '#c06020' 'Re'
icon VelmoVehicle '#505a6a' 'V'
icon VelmoHealth '#c03060' 'H'
icon VelmoGolf '#3a8a3a' 'G'
icon VelmoProfile '#6a4fa0' 'P'
icon VelmoGarden '#5a9a30' 'Ga'
icon VelmoGifts '#a03080' 'Gi'
icon VelmoAssets '#806040' 'A'
icon VelmoBooks '#8a5a30' 'B'
icon VelmoMovies '#3c4f8a' 'M'
icon VelmoMusic '#8a3c6e' 'Mu'
