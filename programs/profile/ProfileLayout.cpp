/*
 * Computes where the profile window's controls go, as plain twip arithmetic on a ProfileLayout.
 * ProfileDesign supplies starting boxes for an area of 12000 by 8000, and ArrangeProfile rewrites
 * them in place for the size held in scaleWidth and scaleHeight. Its steps form a chain: the
 * tree's left edge sets the page width, the button row's top sets the page height, and later boxes
 * build on both, so the order of the blocks matters.
 */
#include "programs/profile/ProfileLayout.h"

ProfileLayout ProfileDesign() {
    ProfileLayout s;
    s.scaleWidth = ProfileDesignWidth;
    s.scaleHeight = ProfileDesignHeight;
    s.cmdColor = {8365, 0, 315, 285};
    s.cmdSlideShow = {8030, 0, 315, 285};
    s.cmdAll = {8700, 2400, 1650, 315};
    s.cmdCategory = {10350, 2400, 1650, 315};
    s.TreeView = {8700, 2715, 3300, 3635};
    s.dtaProfileData = {8700, 6350, 3300, 435};
    s.panSearch = {8700, 6785, 3300, 405};
    s.dtaPictures = {6545, 6785, 2055, 405};
    // The left of 0 is only a placeholder, since ArrangeProfile lines the row up; the widths and
    // the height are what it takes from here.
    for (std::size_t i = 0; i < s.buttons.size(); ++i)
        s.buttons[i] = {0, 7240, 675, 750};
    s.buttons[7].width = 765; // cmdCalendar
    s.buttons[8].width = 855; // cmdCalculator
    s.lblSurname = {50, 70, 1290, 255};
    s.txtSurname = {1490, 30, 4575, 285};
    s.lblNames = {50, 355, 1290, 255};
    s.txtNames = {1490, 315, 4575, 285};
    s.lblCategory = {50, 660, 1290, 255};
    s.cboCategory = {1490, 630, 4575, 345};
    s.lblID = {100, 7700, 390, 255};
    s.lblIDNum = {500, 7700, 1000, 255};
    s.TabStrip1 = {0, 995, 3285, 345};
    s.TB = {30, 1380, 5490, 330};
    s.txtNotes = {30, 1670, 8600, 5520};
    s.picOther = {0, 1670, 8600, 5460};
    s.txtOther = {50, 0, 8550, 5440};
    s.picPictures = {0, 1340, 8600, 5460};
    s.picSounds = {0, 1340, 8600, 5460};
    s.cmdPlaysound = {8100, 20, 450, 420};
    s.dtaSounds = {6155, 70, 1845, 345};
    s.grdSounds = {50, 440, 8500, 4970};
    for (std::size_t i = 0; i < s.txtPicNum.size(); ++i)
        s.txtPicNum[i] = {0, 0, 555, i == 0 ? 225.0 : 240.0};
    return s;
}

bool ArrangeProfile(ProfileLayout& s, bool minimised) {
    if (minimised)
        return false;
    // The right column and the buttons at the top.
    setComputedSize(s.TreeView.width, s.scaleWidth * 0.275);
    // At 12000 wide the tree takes 3300, so it starts at 8700 and the pages get a panelWidth of
    // 8600.
    s.TreeView.left = s.scaleWidth - s.TreeView.width;
    s.panelWidth = roundToTwip(s.TreeView.left - 100);
    s.cmdColor.left = s.TreeView.left - 20 - s.cmdColor.width;
    s.cmdSlideShow.left = s.cmdColor.left - s.cmdSlideShow.width - 20;
    s.cmdSlideShow.top = s.cmdColor.top;
    s.cmdAll.top = s.scaleHeight * 0.3;
    s.cmdCategory.top = s.cmdAll.top;
    s.cmdAll.left = s.TreeView.left;
    setComputedSize(s.cmdAll.width, s.TreeView.width / 2);
    setComputedSize(s.cmdCategory.width, s.TreeView.width / 2);
    s.cmdCategory.left = s.cmdAll.left + s.cmdAll.width;
    s.TreeView.top = s.cmdAll.top + s.cmdAll.height;

    // The button row's tops; the tab strip under the header of the last pass.
    ScreenBox& cmdNew = s.buttons[0];
    // The other buttons and the page heights hang on this top: 8000 - 750 - 10 = 7240.
    cmdNew.top = s.scaleHeight - cmdNew.height - 10;
    for (ScreenBox& button : s.buttons)
        button.top = cmdNew.top;
    // This reads the category box's top before the header block below sets it again. From the
    // design's 630 the strip lands at 995; the header block then makes the top 620, so a following
    // pass that carries it over gives 985.
    s.TabStrip1.top = s.cboCategory.top + s.cboCategory.height + 20;
    s.TabStrip1.left = 0;
    s.panelTop = roundToTwip(s.TabStrip1.top + s.TabStrip1.height);

    // The button row from the right edge leftwards.
    cmdNew.left = s.scaleWidth - cmdNew.width - 20;
    // Each left depends on the button before it, so the loop must run upwards from the placed
    // cmdNew: 11305, then 11305 - 675 - 20 = 10610.
    for (std::size_t i = 1; i < s.buttons.size(); ++i)
        s.buttons[i].left = s.buttons[i - 1].left - s.buttons[i].width - 20;
    // The room between the tab strip and the button row, less 100: 7240 - 100 - 1340 = 5800 at the
    // design size.
    s.panelSpan = roundToTwip(cmdNew.top - 100 - (s.TabStrip1.top + s.TabStrip1.height));

    // The toolbar and the pages.
    s.TB.top = s.TabStrip1.top + s.TabStrip1.height + 40;
    s.TB.left = 30;
    s.txtOther.top = 0;
    s.txtOther.left = 50;
    setComputedSize(s.picOther.height, s.panelSpan - 350);
    s.picOther.left = 0;
    setComputedSize(s.picOther.width, s.panelWidth);
    for (ScreenBox* page : {&s.picPictures, &s.picSounds}) {
        page->left = 0;
        page->top = s.panelTop;
        setComputedSize(page->width, s.panelWidth);
        setComputedSize(page->height, s.picOther.height);
    }

    // The sound grid.
    setComputedSize(s.grdSounds.width, s.picSounds.width - 100);
    setComputedSize(s.grdSounds.height, s.picSounds.height - 50 - s.grdSounds.top);
    // Two columns share the grid's width and leave 750 over: 8500 / 2 - 375 = 3875 each.
    setComputedSize(s.soundColumnWidth, s.grdSounds.width / 2 - 375);

    // The album: three across, two down, each with its caption and number.
    for (std::size_t i = 0; i < s.imgOther.size(); ++i) {
        ScreenBox& picture = s.imgOther[i];
        // With pages 8600 wide a picture gets about 2817, so three of them and their gaps of 30
        // end near 8540.
        setComputedSize(picture.width, s.picPictures.width / 3 - 50);
        setComputedSize(picture.height, s.picPictures.height / 2 - 550);
        if (i < 3) {
            picture.top = 10;
            picture.left = i == 0 ? 30 : s.imgOther[i - 1].left + s.imgOther[i - 1].width + 30;
        } else {
            // The 550 is the 50 above a caption plus its height of 500. With pictures 2175 high
            // the first captions run from 2235 to 2735, where the second row starts. Its lefts are
            // copied from the row above, which must be placed by then.
            picture.top = s.imgOther[0].top + s.imgOther[0].height + 550;
            picture.left = s.imgOther[i - 3].left;
        }
        ScreenBox& caption = s.txtCaption[i];
        caption = {picture.left, picture.top + picture.height + 50, picture.width, 500};
        ScreenBox& number = s.txtPicNum[i];
        // The number ends at the caption's right edge and top, so it covers the picture's lower
        // right corner.
        number.left = caption.left + caption.width - number.width;
        number.top = caption.top - number.height;
    }

    // The header.
    s.lblSurname.top = s.txtSurname.top + 40;
    s.lblSurname.left = 50;
    s.txtSurname.left = s.lblSurname.left + s.lblSurname.width + 150;
    s.txtNames.left = s.txtSurname.left;
    s.txtNames.top = s.txtSurname.top + s.txtSurname.height;
    s.lblNames.top = s.txtNames.top + 40;
    s.lblNames.left = 50;
    s.cboCategory.top = s.txtNames.top + s.txtNames.height + 20;
    s.cboCategory.left = s.txtNames.left;
    s.lblCategory.top = s.cboCategory.top + 30;
    s.lblCategory.left = 50;
    s.cboCategory.width = s.txtSurname.width;

    // The notes box and the Other page.
    s.picOther.top = s.panelTop + s.TB.height;
    // The notes start below the toolbar's height, 1340 + 330 = 1670, and end 50 above the buttons,
    // which gives a height of 5520.
    s.txtNotes.top = s.panelTop + s.TB.height;
    s.txtNotes.left = 30;
    setComputedSize(s.txtNotes.width, s.panelWidth);
    setComputedSize(s.txtNotes.height, cmdNew.top - s.txtNotes.top - 50);

    // The record number.
    s.lblID.left = 100;
    s.lblID.top = s.scaleHeight - 300;
    s.lblIDNum.top = s.lblID.top;
    s.lblIDNum.left = s.lblID.left + s.lblID.width + 10;

    setComputedSize(s.txtOther.width, roundToTwip(s.panelWidth - 50));
    setComputedSize(s.txtOther.height, s.picOther.height - 20 - s.txtOther.top);

    // The rest of the right column, ending 50 above the button row.
    setComputedSize(s.TreeView.height, cmdNew.top - 50 - s.panSearch.height -
                                           s.dtaProfileData.height - s.TreeView.top);
    // The tree has taken the height that was left, 7240 - 50 - 405 - 435 - 2715 = 3635, so the bar
    // follows at 6350 and the search panel at 6785.
    s.dtaProfileData.top = s.TreeView.top + s.TreeView.height;
    s.dtaProfileData.left = s.TreeView.left;
    s.dtaProfileData.width = s.TreeView.width;
    s.panSearch.top = s.dtaProfileData.top + s.dtaProfileData.height;
    s.panSearch.left = s.TreeView.left;
    s.panSearch.width = s.TreeView.width;
    s.dtaPictures.top = s.panSearch.top;
    s.dtaPictures.height = s.panSearch.height;
    s.dtaPictures.left = s.TreeView.left - 100 - s.dtaPictures.width;

    // The sound page's button and bar.
    s.cmdPlaysound.left = s.picSounds.width - 50 - s.cmdPlaysound.width;
    s.dtaSounds.left = s.cmdPlaysound.left - 100 - s.dtaSounds.width;
    return true;
}
