//# allFunctionsCalledOnLoad
// The line above asks the browser to compile every function of this script as it loads, on a thread
// of its own, rather than each on the page's thread at its first call: the start calls hundreds of
// them. Put at the top of talisman.js by the link (--extern-pre-js).
