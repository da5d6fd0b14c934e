// Every element and attribute name that the filter knows, without namespace and in code-unit
// order. A name that is a C++ keyword carries a trailing underscore, which is not part of it.
#pragma once

// clang-format off
#define ZQ_ELEMENT_NAMES(X) \
  X(AlternateContent) X(Application) X(Choice) X(Default) X(Fallback) X(HyperlinkBase) \
  X(OLEObject) X(Override) X(Properties) X(Relationship) X(Relationships) X(Types) \
  X(abstractNum) X(abstractNumId) X(accent1) X(accent2) X(accent3) X(accent4) X(accent5) \
  X(accent6) X(align) X(alpha) X(alphaMod) X(alphaOff) X(altChunk) X(anchor) X(anchorlock) \
  X(arc) X(avLst) X(b) X(bCs) X(background) X(bar) X(basedOn) X(between) X(bidiVisual) X(blip) \
  X(blipFill) X(blue) X(blueMod) X(blueOff) X(body) X(bookmarkEnd) X(bookmarkStart) \
  X(borderbottom) X(borderleft) X(borderright) X(bordersDoNotSurroundFooter) \
  X(bordersDoNotSurroundHeader) X(bordertop) X(bottom) X(br) X(cNvGraphicFramePr) X(cNvPicPr) \
  X(cNvPr) X(calcOnExit) X(cantSplit) X(caps) X(cellDel) X(cellIns) X(charset) X(checkBox) \
  X(checked) X(clrScheme) X(clrSchemeMapping) X(cnfStyle) X(col) X(color) X(cols) \
  X(commentRangeEnd) X(commentRangeStart) X(comp) X(compat) X(contextualSpacing) \
  X(coreProperties) X(cr) X(cs) X(curve) X(customXml) X(customXmlDelRangeEnd) \
  X(customXmlDelRangeStart) X(customXmlInsRangeEnd) X(customXmlInsRangeStart) \
  X(customXmlMoveFromRangeEnd) X(customXmlMoveFromRangeStart) X(customXmlMoveToRangeEnd) \
  X(customXmlMoveToRangeStart) X(customXmlPr) X(ddList) X(default_) X(defaultTabStop) X(del) \
  X(diagram) X(displayBackgroundShape) X(dk1) X(dk2) X(doNotUseHTMLParagraphAutoSpacing) X(docDefaults) X(docPartBody) \
  X(docPr) X(document) X(drawing) X(dstrike) X(ea) X(effectExtent) X(enabled) X(entryMacro) \
  X(exitMacro) X(ext) X(extLst) X(extent) X(f) X(family) X(ffData) X(fill) X(fillRect) \
  X(fldChar) X(fldData) X(fldSimple) X(folHlink) X(font) X(fontScheme) X(fonts) \
  X(footerReference) X(format) X(formulas) X(framePr) X(ftr) X(gamma) X(graphic) X(graphicData) \
  X(graphicFrameLocks) X(gray) X(green) X(greenMod) X(greenOff) X(gridAfter) X(gridBefore) \
  X(gridCol) X(gridSpan) X(group) X(hMerge) X(hdr) X(headerReference) X(helpText) X(highlight) \
  X(hlink) X(hlinkClick) X(hslClr) X(hue) X(hueMod) X(hueOff) X(hyperlink) X(i) X(iCs) X(ilvl) \
  X(image) X(imagedata) X(ind) X(inline_) X(ins) X(insideH) X(insideV) X(instrText) X(inv) \
  X(invGamma) X(isLgl) X(jc) X(keepLines) X(keepNext) X(lang) X(latentStyles) X(latin) X(left) \
  X(legacy) X(line) X(lineTo) X(link) X(listEntry) X(lock) X(lt1) X(lt2) X(lum) X(lumMod) \
  X(lumOff) X(lvl) X(lvlJc) X(lvlOverride) X(lvlRestart) X(lvlText) X(majorFont) X(maxLength) \
  X(minorFont) X(moveFrom) X(moveFromRangeEnd) X(moveFromRangeStart) X(moveTo) X(moveToRangeEnd) \
  X(moveToRangeStart) X(multiLevelType) X(name) X(next) X(noBreakHyphen) X(noExtraLineSpacing) \
  X(noTabHangInd) X(num) X(numFmt) X(numId) X(numPr) X(numStyleLink) X(numbering) X(nvPicPr) \
  X(object) X(off) X(oval) X(p) X(pBdr) X(pPr) X(pPrDefault) X(pStyle) X(pageBreakBefore) \
  X(path) X(permEnd) X(permStart) X(pgBorders) X(pgMar) X(pgNumType) X(pgSz) X(pic) X(picLocks) \
  X(pict) X(pitch) X(polyline) X(posOffset) X(position) X(positionH) X(positionV) X(proofErr) \
  X(prstClr) X(prstGeom) X(qFormat) X(r) X(rFonts) X(rPr) X(rPrDefault) X(rStyle) X(rect) X(red) \
  X(redMod) X(redOff) X(result) X(right) X(roundrect) X(rtl) X(sat) X(satMod) X(satOff) \
  X(schemeClr) X(scrgbClr) X(sdt) X(sdtContent) X(sectPr) X(settings) X(shade) X(shape) \
  X(shapetype) X(shd) X(sig) X(simplePos) X(size) X(sizeAuto) X(smartTag) X(smartTagPr) \
  X(softHyphen) X(spPr) X(spacing) X(specVanish) X(srgbClr) X(start) X(startOverride) \
  X(statusText) X(stretch) X(strike) X(stroke) X(style) X(styleLink) X(styles) X(subDoc) X(suff) \
  X(sym) X(sysClr) X(sz) X(szCs) X(t) X(tab) X(tabs) X(tbl) X(tblBorders) X(tblCellMar) \
  X(tblGrid) X(tblHeader) X(tblInd) X(tblLayout) X(tblLook) X(tblPr) X(tblPrEx) X(tblStyle) \
  X(tblStyleColBandSize) X(tblStylePr) X(tblStyleRowBandSize) X(tblW) X(tc) X(tcBorders) \
  X(tcMar) X(tcPr) X(tcW) X(textInput) X(textbox) X(theme) X(themeElements) X(tint) X(title) \
  X(titlePg) X(tl2br) X(tmpl) X(top) X(tr) X(tr2bl) X(trHeight) X(trPr) X(txbxContent) X(type) \
  X(u) X(vAlign) X(vMerge) X(vanish) X(vertAlign) X(wAfter) X(wBefore) X(widowControl) X(wrap) \
  X(wrapNone) X(wrapPolygon) X(wrapSquare) X(wrapThrough) X(wrapTight) X(wrapTopAndBottom) \
  X(xfrm)

// The position of a name is its number: names.h makes the Attribute enumerators from this list and
// names.cpp their texts, so ContentType is 0 in both and a name put in the middle moves up all
// that follow. A new name goes to its sorted place, and kAttributeCount in names.h must grow with
// it, or the table in names.cpp does not compile. Order counts without the trailing underscore, so
// char_ stands as char, before charset. A line comment inside the list would swallow the names
// after it, as the backslashes join the lines before comments are taken out.
#define ZQ_ATTRIBUTE_NAMES(X) \
  X(ContentType) X(DrawAspect) X(Extension) X(Id) X(Ignorable) X(MustUnderstand) X(ObjectID) \
  X(PartName) X(PreserveAttributes) X(PreserveElements) X(ProcessContent) X(ProgID) X(Requires) \
  X(ShapeID) X(Target) X(TargetMode) X(Type) X(abstractNumId) X(accent1) X(accent2) X(accent3) \
  X(accent4) X(accent5) X(accent6) X(adj) X(after) X(afterAutospacing) X(afterLines) \
  X(allowOverlap) X(allowincell) X(allowoverlap) X(alt) X(althref) X(anchor) X(ascii) \
  X(asciiTheme) X(aspectratio) X(b) X(before) X(beforeAutospacing) X(beforeLines) X(behindDoc) \
  X(bg1) X(bg2) X(bidi) X(bilevel) X(blacklevel) X(borderbottomcolor) X(borderleftcolor) \
  X(borderrightcolor) X(bordertopcolor) X(bottom) X(bullet) X(button) X(bwmode) X(bwnormal) \
  X(bwpure) X(char_) X(charset) X(chromakey) X(class_) X(clear) X(clip) X(cliptowrap) X(code) \
  X(color) X(connectortype) X(connecttype) X(coordorigin) X(coordsize) X(cropbottom) X(cropleft) \
  X(cropright) X(croptop) X(cs) X(csb0) X(csb1) X(cstheme) X(customStyle) X(cx) X(cy) \
  X(default_) X(descr) X(detectmouseclick) X(dgmlayout) X(dgmlayoutmru) X(dgmnodekind) X(dirty) \
  X(display) X(distB) X(distL) X(distR) X(distT) X(docLocation) X(doubleclicknotify) X(dxaOrig) \
  X(dyaOrig) X(eastAsia) X(eastAsiaTheme) X(editas) X(embed) X(embosscolor) X(eqn) X(equalWidth) \
  X(equationxml) X(evenHBand) X(evenVBand) X(ext) X(extrusionok) X(fill) X(fillcolor) X(filled) \
  X(firstColumn) X(firstLine) X(firstRow) X(firstRowFirstColumn) X(firstRowLastColumn) \
  X(fldCharType) X(fldLock) X(fmt) X(followedHyperlink) X(font) X(footer) X(forcedash) X(g) \
  X(gain) X(gamma) X(gfxdata) X(gradientshapeok) X(grayscale) X(grouping) X(gutter) X(h) \
  X(hAnchor) X(hAnsi) X(hAnsiTheme) X(hRule) X(hanging) X(header) X(hidden) X(hint) X(history) \
  X(hr) X(hralign) X(href) X(hrnoshade) X(hrpct) X(hrstd) X(hue) X(hyperlink) X(id) X(ilvl) \
  X(inset) X(insetmode) X(insetpen) X(instr) X(joinstyle) X(l) X(lastClr) X(lastColumn) \
  X(lastRow) X(lastRowFirstColumn) X(lastRowLastColumn) X(layoutInCell) X(left) X(legacy) \
  X(legacyIndent) X(legacySpace) X(line) X(lineRule) X(link) X(locked) X(lum) X(movie) X(name) \
  X(noHBand) X(noMove) X(noResize) X(noVBand) X(num) X(numId) X(oddHBand) X(oddVBand) \
  X(offsetFrom) X(ole) X(oleicon) X(oleid) X(on) X(oned) X(opacity) X(orient) X(path) X(pict) \
  X(pitchFamily) X(pos) X(position) X(preferrelative) X(print) X(prst) X(r) X(recolortarget) \
  X(regroupid) X(relativeFrom) X(relativeHeight) X(relid) X(right) X(rotation) X(sat) X(script) \
  X(selection) X(sep) X(simplePos) X(space) X(spid) X(spt) X(src) X(start) X(strokecolor) \
  X(stroked) X(strokeweight) X(style) X(styleId) X(sz) X(t) X(t1) X(t2) X(tablelimits) \
  X(tableproperties) X(target) X(tentative) X(text) X(tgtFrame) X(themeColor) X(themeFill) \
  X(themeFillShade) X(themeFillTint) X(themeShade) X(themeTint) X(title) X(tooltip) X(top) \
  X(type) X(typeface) X(uri) X(usb0) X(usb1) X(usb2) X(usb3) X(userdrawn) X(userhidden) X(val) \
  X(w) X(width) X(wrapText) X(wrapcoords) X(x) X(xAlign) X(xmlns) X(y) X(zOrder)
// clang-format on
