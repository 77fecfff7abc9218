// From a backend object of a known class to a new façade object for it. An empty holder gives an empty holder.
#pragma once

#include "DrevanVelkor/ImpAttr.h"
#include "DrevanVelkor/ImpCDATASection.h"
#include "DrevanVelkor/ImpComment.h"
#include "DrevanVelkor/ImpDOMImplementation.h"
#include "DrevanVelkor/ImpDocument.h"
#include "DrevanVelkor/ImpDocumentFragment.h"
#include "DrevanVelkor/ImpDocumentType.h"
#include "DrevanVelkor/ImpElement.h"
#include "DrevanVelkor/ImpEntityReference.h"
#include "DrevanVelkor/ImpNamedNodeMap.h"
#include "DrevanVelkor/ImpNodeList.h"
#include "DrevanVelkor/ImpProcessingInstruction.h"
#include "DrevanVelkor/ImpText.h"
#include "dom/msxml/WrapWin.h"

namespace DOM {

// The parameter's class alone decides the façade's class: getNodeType is not asked, and nothing is
// checked at run time. A caller that knows just that it has some node goes through
// ImpNode::wrapNode instead. The holder is taken by value, so a caller that is done with its share
// can move it in and spare a change of the count.
RefPointer<ImpElement> wrapImpElement(RefPointer<WinElement> backend);
RefPointer<ImpText> wrapImpText(RefPointer<WinText> backend);
RefPointer<ImpCDATASection> wrapImpCDATASection(RefPointer<WinCDATASection> backend);
RefPointer<ImpComment> wrapImpComment(RefPointer<WinComment> backend);
RefPointer<ImpProcessingInstruction> wrapImpProcessingInstruction(RefPointer<WinProcessingInstruction> backend);
RefPointer<ImpAttr> wrapImpAttr(RefPointer<WinAttr> backend);
RefPointer<ImpEntityReference> wrapImpEntityReference(RefPointer<WinEntityReference> backend);
RefPointer<ImpDocumentFragment> wrapImpDocumentFragment(RefPointer<WinDocumentFragment> backend);
RefPointer<ImpDocumentType> wrapImpDocumentType(RefPointer<WinDocumentType> backend);
RefPointer<ImpDocument> wrapImpDocument(RefPointer<WinDocument> backend);
// A holder can be passed on unchecked from a lookup that found nothing, since the empty result
// allocates no façade and throws nothing.
RefPointer<ImpDOMImplementation> wrapImpDOMImplementation(RefPointer<WinDOMImplementation> backend);
RefPointer<ImpNodeList> wrapImpNodeList(RefPointer<WinNodeList> backend);
RefPointer<ImpNamedNodeMap> wrapImpNamedNodeMap(RefPointer<WinNamedNodeMap> backend);

}  // namespace DOM
